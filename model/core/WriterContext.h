#pragma once
// The writer's state for one open array or object, or for the top level.

namespace Zentro::Glimmark::Model {

struct WriterContext {
    int Count = 0;  // items written in it
    bool InArray = false;
    bool InObject = false;
    bool InListObject = false;    // an object, which may hold bare values
    bool ExpectingValue = false;  // a member name has been written, its value not yet
    int Padding = 0;              // longest member name so far, for pretty printing
};

}  // namespace Zentro::Glimmark::Model
