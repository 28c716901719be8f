#pragma once
// The failure-rate products of the part-stress models: the factors
// multiplied in the order the model states them, in double precision, and
// rounded once where the model keeps a single.
#include <initializer_list>

// Multiplies the factors left to right in double precision.
double productInOrder(std::initializer_list<double> factors);
// The same product rounded once to single precision.
float productRoundedOnce(std::initializer_list<double> factors);
