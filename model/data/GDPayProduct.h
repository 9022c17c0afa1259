/*
 * Defines a paid store product in one list that mixes display texts, validity, payment state and
 * payment data.
 */
#pragma once
// A product of the paid store.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDPayProduct : public GameDataBase {
// isValid and isPayed are bool, while isRecommend and supFirst are int32_t and can hold more than
// two values.
#define GDPayProduct_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, productName)                   \
    PROP(std::string, productDesc)                   \
    PROP(std::string, firstDesc)                     \
    PROP(int32_t, osType)                            \
    PROP(int32_t, imageId)                           \
    PROP(int32_t, isRecommend)                       \
    PROP(int32_t, supFirst)                          \
    PROP(int32_t, validCrystal)                      \
    PROP(float, crash)                               \
    PROP(int64_t, validTime)                         \
    PROP(std::string, showDesc)                      \
    PROP(bool, isValid)                              \
    PROP(bool, isPayed)                              \
    PROP(int32_t, payType)                           \
    PROP(std::string, payIdentify)                   \
    PROP(std::string, payData)
    // The contents of a product are not in this record; they are GDProductItem rows, which carry a
    // productId.
    GLIM_RECORD(GDPayProduct, GameDataBase, GDPayProduct_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
