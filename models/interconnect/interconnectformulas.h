#pragma once

// Part stress formulas of the coil, relay, printed-board connector, connection
// and interconnection assembly windows (MIL-HDBK-217F, Notice 1, sections
// 11.2, 13.2, 15.2, 16.1 and 17.1), as plain functions without any widget.
//
// Conventions:
// - Factors that a window reads from the data source arrive as floats (the
//   windows hold every factor in single precision); counts read from a box
//   arrive as doubles, exactly as the box's reader gives them.
// - A computed factor or base rate is returned as a float, because the window
//   stores it in single precision before it uses it further.
// - Part failure rates multiply their arguments in the order of the parameter
//   list, so that a window passing its stored values gets its result bit for
//   bit.
// - Failure rates are in failures per 10^6 hours.

#include <optional>

// ---------------------------------------------------------------------------
// Coils, section 11.2.

// lambda_b = 0.00035 * exp(((THS + 273)/409)^10), THS the hot-spot temperature
// in degrees C (the insulation class whose reference temperature is 409 K, the
// class the window computes). Computed in double precision.
float coilBaseRate(double hotSpotTemperature);

// lambda_p = lambda_b * piQ * piC * piE, a product of singles, each step
// rounded to single precision.
float coilPartRate(float lambdaB, float pq, float pc, float pe);

// ---------------------------------------------------------------------------
// Relays, section 13.2.

// lambda_p = piE * piQ * N * lambda_b, in double precision, kept in single.
float relayPartRate(float pe, float pq, double n, float lambdaB);

// ---------------------------------------------------------------------------
// Connections, section 17.1.

// lambda_p = piQ * N * lambda_b * piE, in double precision, kept in single.
float connectionPartRate(float pq, double n, float lambdaB, float pe);

// ---------------------------------------------------------------------------
// Printed circuit board connectors, section 15.2. The typed values (contact
// temperature, amperes per contact, gauge, active contacts) arrive as the
// singles that the window's conversion of the text gives.

// Insert temperature rise delta_T = K * A^1.85 for a contact gauge of 26, 22
// or 20 (K = 2.1, 0.989, 0.64), A the current per contact in amperes; no value
// for any other gauge. Computed in double precision, kept in single.
std::optional<float> connectorTemperatureRise(float gauge, float amperes);

// lambda_b = 0.216 * exp(-2073.6/(T + 273) + ((T + 273)/423)^4.66), T the
// internal contact temperature in degrees C, used as given. Computed in double
// precision, kept in single.
float connectorBaseRate(float contactTemperature);

// piP = exp(((Na - 1)/10)^0.51064), Na the number of active contacts (1 or
// more). Kept in single precision.
float connectorActivePinsFactor(float activeContacts);

// lambda_p = piE * N * lambda_b * piK * piP, piK the mating/unmating factor
// and piP the active pins factor; in double precision, kept in single.
float connectorPartRate(float pe, double n, float lambdaB, float pk, float pp);

// ---------------------------------------------------------------------------
// Interconnection assemblies with plated through holes, section 16.1.

// lambda_p = (piE * piQ * N * lambda_b) * ((piC + 13) * N2 + piC * N1): N the
// number of assemblies, N1 the wave-soldered and N2 the hand-soldered PTHs.
// piC + 13 is formed in single precision, the other products and the sum in
// double precision; kept in single.
float interconnectionPartRate(float pe, float pq, double n, float lambdaB, float pc,
                              double n1, double n2);
