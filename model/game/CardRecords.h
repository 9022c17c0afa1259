/*
 * Declares, through one macro, the runtime types of seven hero-group rows, each pairing a short
 * name with its GD row type; CardInfo.h includes them and holds some in its fields, such as the
 * CardDatas and CardFeatures lists.
 */
#pragma once
// Runtime records of the hero group; the hero itself is CardInfo.
#include "model/data/GDCardData.h"
#include "model/data/GDCardFeature.h"
#include "model/data/GDCardQuality.h"
#include "model/data/GDCardResource.h"
#include "model/data/GDCardStar.h"
#include "model/data/GDCardUpgrade.h"
#include "model/data/GDCardVocation.h"
#include "model/game/RuntimeRecord.h"

namespace Zentro::Glimmark::Model {

GLIM_RUNTIME_RECORD(CardData, GDCardData);
GLIM_RUNTIME_RECORD(CardQuality, GDCardQuality);
GLIM_RUNTIME_RECORD(CardStar, GDCardStar);
GLIM_RUNTIME_RECORD(CardVocation, GDCardVocation);
GLIM_RUNTIME_RECORD(CardUpgrade, GDCardUpgrade);
GLIM_RUNTIME_RECORD(CardFeature, GDCardFeature);
GLIM_RUNTIME_RECORD(CardResource, GDCardResource);

}  // namespace Zentro::Glimmark::Model
