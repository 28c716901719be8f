/*
 * Multiplies the factors left to right in double, starting from the first. An empty list gives 1,
 * and the float form rounds once.
 */
#include "core/partstress/product.h"

double productInOrder(std::initializer_list<double> factors)
{
    double product = 1;
    bool first = true;
    for (double f : factors) {
        product = first ? f : product * f;
        first = false;
    }
    return product;
}

float productRoundedOnce(std::initializer_list<double> factors)
{
    return static_cast<float>(productInOrder(factors));
}
