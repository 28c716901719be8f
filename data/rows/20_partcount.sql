-- Rows of the reference tables: parts count method (MIL-HDBK-217F Appendix A) and the connection tables.
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA, printed *)
-- has no row. Rows are inserted in handbook order, the order the lists show.
-- Appendix A as Notice 1 (10 July 1992) left it: every rate below was read from the handbook
-- page named in its heading; where the page gave another value than the earlier
-- transcription, the note of the group says from what to what.

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.1 (RC,RCR)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RC,RCR Fixed, composition', 'GB', 0.0005),
    ('RC,RCR Fixed, composition', 'GF', 0.0022),
    ('RC,RCR Fixed, composition', 'GM', 0.0071),
    ('RC,RCR Fixed, composition', 'NS', 0.0037),
    ('RC,RCR Fixed, composition', 'NU', 0.012),
    ('RC,RCR Fixed, composition', 'AIC', 0.0052),
    ('RC,RCR Fixed, composition', 'AIF', 0.0065),
    ('RC,RCR Fixed, composition', 'AUC', 0.016),
    ('RC,RCR Fixed, composition', 'AUF', 0.025),
    ('RC,RCR Fixed, composition', 'ARW', 0.025),
    ('RC,RCR Fixed, composition', 'SF', 0.00025),
    ('RC,RCR Fixed, composition', 'MF', 0.0098),
    ('RC,RCR Fixed, composition', 'ML', 0.035),
    ('RC,RCR Fixed, composition', 'CL', 0.36);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.2 (RL,RLR)
-- RL/RLR and RN/RNR lines as the page labels them
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'GB', 0.0012),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'GF', 0.0027),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'GM', 0.011),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'NS', 0.0054),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'NU', 0.02),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'AIC', 0.0063),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'AIF', 0.013),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'AUC', 0.018),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'AUF', 0.033),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'ARW', 0.03),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'SF', 0.00025),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'MF', 0.014),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'ML', 0.044),
    ('RL,RLR Fixed, film (insulated, MIL-R-22684/39017)', 'CL', 0.69);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.2 (RN,RNR,RNC,RNN)
-- RL/RLR and RN/RNR lines as the page labels them
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'GB', 0.0014),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'GF', 0.0031),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'GM', 0.013),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'NS', 0.0061),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'NU', 0.023),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'AIC', 0.0072),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'AIF', 0.014),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'AUC', 0.021),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'AUF', 0.038),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'ARW', 0.034),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'SF', 0.00028),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'MF', 0.016),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'ML', 0.05),
    ('RN,RNR,RNC,RNN Fixed, film (MIL-R-10509/55182)', 'CL', 0.78);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.3 (RD)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RD Fixed, film, power', 'GB', 0.012),
    ('RD Fixed, film, power', 'GF', 0.025),
    ('RD Fixed, film, power', 'GM', 0.13),
    ('RD Fixed, film, power', 'NS', 0.062),
    ('RD Fixed, film, power', 'NU', 0.21),
    ('RD Fixed, film, power', 'AIC', 0.078),
    ('RD Fixed, film, power', 'AIF', 0.1),
    ('RD Fixed, film, power', 'AUC', 0.19),
    ('RD Fixed, film, power', 'AUF', 0.24),
    ('RD Fixed, film, power', 'ARW', 0.32),
    ('RD Fixed, film, power', 'SF', 0.006),
    ('RD Fixed, film, power', 'MF', 0.18),
    ('RD Fixed, film, power', 'ML', 0.47),
    ('RD Fixed, film, power', 'CL', 8.2);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.4 (RZ)
-- MF: the page prints "055" (the decimal point is missing), 0.055
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RZ Fixed, film, network', 'GB', 0.0023),
    ('RZ Fixed, film, network', 'GF', 0.0066),
    ('RZ Fixed, film, network', 'GM', 0.031),
    ('RZ Fixed, film, network', 'NS', 0.013),
    ('RZ Fixed, film, network', 'NU', 0.055),
    ('RZ Fixed, film, network', 'AIC', 0.022),
    ('RZ Fixed, film, network', 'AIF', 0.043),
    ('RZ Fixed, film, network', 'AUC', 0.077),
    ('RZ Fixed, film, network', 'AUF', 0.15),
    ('RZ Fixed, film, network', 'ARW', 0.1),
    ('RZ Fixed, film, network', 'SF', 0.0011),
    ('RZ Fixed, film, network', 'MF', 0.055),
    ('RZ Fixed, film, network', 'ML', 0.15),
    ('RZ Fixed, film, network', 'CL', 1.7);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.5 (RB,RBR)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RB,RBR Fixed, wirewound, accurate', 'GB', 0.0085),
    ('RB,RBR Fixed, wirewound, accurate', 'GF', 0.018),
    ('RB,RBR Fixed, wirewound, accurate', 'GM', 0.1),
    ('RB,RBR Fixed, wirewound, accurate', 'NS', 0.045),
    ('RB,RBR Fixed, wirewound, accurate', 'NU', 0.16),
    ('RB,RBR Fixed, wirewound, accurate', 'AIC', 0.15),
    ('RB,RBR Fixed, wirewound, accurate', 'AIF', 0.17),
    ('RB,RBR Fixed, wirewound, accurate', 'AUC', 0.3),
    ('RB,RBR Fixed, wirewound, accurate', 'AUF', 0.38),
    ('RB,RBR Fixed, wirewound, accurate', 'ARW', 0.26),
    ('RB,RBR Fixed, wirewound, accurate', 'SF', 0.0068),
    ('RB,RBR Fixed, wirewound, accurate', 'MF', 0.13),
    ('RB,RBR Fixed, wirewound, accurate', 'ML', 0.37),
    ('RB,RBR Fixed, wirewound, accurate', 'CL', 5.4);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.6 (RWR)
-- RWR and RW have lines of their own on the page
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'GB', 0.014),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'GF', 0.031),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'GM', 0.16),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'NS', 0.077),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'NU', 0.26),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'AIC', 0.073),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'AIF', 0.15),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'AUC', 0.19),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'AUF', 0.39),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'ARW', 0.42),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'SF', 0.0042),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'MF', 0.21),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'ML', 0.62),
    ('RWR Fixed, wirewound, power (MIL-R-39007)', 'CL', 9.4);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.6 (RW)
-- read from the page: AIC 0.066 (was 0.065)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RW Fixed, wirewound, power (MIL-R-26)', 'GB', 0.013),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'GF', 0.028),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'GM', 0.15),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'NS', 0.07),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'NU', 0.24),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'AIC', 0.066),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'AIF', 0.13),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'AUC', 0.18),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'AUF', 0.35),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'ARW', 0.38),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'SF', 0.0038),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'MF', 0.19),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'ML', 0.56),
    ('RW Fixed, wirewound, power (MIL-R-26)', 'CL', 8.6);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.7 (RE,RER)
-- GF 0.018 as on the page (a transcription had 0.18)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'GB', 0.008),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'GF', 0.018),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'GM', 0.096),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'NS', 0.045),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'NU', 0.15),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'AIC', 0.044),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'AIF', 0.088),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'AUC', 0.12),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'AUF', 0.24),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'ARW', 0.25),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'SF', 0.004),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'MF', 0.13),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'ML', 0.37),
    ('RE,RER Fixed, wirewound, power, chassis mounted', 'CL', 5.5);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.8 (RTH)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RTH Thermistor', 'GB', 0.065),
    ('RTH Thermistor', 'GF', 0.32),
    ('RTH Thermistor', 'GM', 1.4),
    ('RTH Thermistor', 'NS', 0.71),
    ('RTH Thermistor', 'NU', 1.6),
    ('RTH Thermistor', 'AIC', 0.71),
    ('RTH Thermistor', 'AIF', 1.9),
    ('RTH Thermistor', 'AUC', 1.0),
    ('RTH Thermistor', 'AUF', 2.7),
    ('RTH Thermistor', 'ARW', 2.4),
    ('RTH Thermistor', 'SF', 0.032),
    ('RTH Thermistor', 'MF', 1.3),
    ('RTH Thermistor', 'ML', 3.4),
    ('RTH Thermistor', 'CL', 62.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.9 (RT,RTR)
-- read from the page: the whole row (was 0.025, 0.055, 0.35, ... 24)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RT,RTR Variable, wirewound (lead screw)', 'GB', 0.026),
    ('RT,RTR Variable, wirewound (lead screw)', 'GF', 0.056),
    ('RT,RTR Variable, wirewound (lead screw)', 'GM', 0.36),
    ('RT,RTR Variable, wirewound (lead screw)', 'NS', 0.17),
    ('RT,RTR Variable, wirewound (lead screw)', 'NU', 0.59),
    ('RT,RTR Variable, wirewound (lead screw)', 'AIC', 0.17),
    ('RT,RTR Variable, wirewound (lead screw)', 'AIF', 0.27),
    ('RT,RTR Variable, wirewound (lead screw)', 'AUC', 0.36),
    ('RT,RTR Variable, wirewound (lead screw)', 'AUF', 0.6),
    ('RT,RTR Variable, wirewound (lead screw)', 'ARW', 1.1),
    ('RT,RTR Variable, wirewound (lead screw)', 'SF', 0.013),
    ('RT,RTR Variable, wirewound (lead screw)', 'MF', 0.53),
    ('RT,RTR Variable, wirewound (lead screw)', 'ML', 1.6),
    ('RT,RTR Variable, wirewound (lead screw)', 'CL', 25.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.10 (RR)
-- read from the page: the whole row (was 0.33, 0.73, 7.0, ... 510)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RR Variable, wirewound, precision', 'GB', 0.36),
    ('RR Variable, wirewound, precision', 'GF', 0.8),
    ('RR Variable, wirewound, precision', 'GM', 7.7),
    ('RR Variable, wirewound, precision', 'NS', 3.2),
    ('RR Variable, wirewound, precision', 'NU', 13.0),
    ('RR Variable, wirewound, precision', 'AIC', 3.9),
    ('RR Variable, wirewound, precision', 'AIF', 5.8),
    ('RR Variable, wirewound, precision', 'AUC', 7.8),
    ('RR Variable, wirewound, precision', 'AUF', 11.0),
    ('RR Variable, wirewound, precision', 'ARW', 26.0),
    ('RR Variable, wirewound, precision', 'SF', 0.18),
    ('RR Variable, wirewound, precision', 'MF', 12.0),
    ('RR Variable, wirewound, precision', 'ML', 37.0),
    ('RR Variable, wirewound, precision', 'CL', 560.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.11 (RA,RK)
-- not used in AUC, AUF, MF, ML, CL (printed *): no rows
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RA,RK Variable, wirewound, semiprecision', 'GB', 0.15),
    ('RA,RK Variable, wirewound, semiprecision', 'GF', 0.35),
    ('RA,RK Variable, wirewound, semiprecision', 'GM', 3.1),
    ('RA,RK Variable, wirewound, semiprecision', 'NS', 1.2),
    ('RA,RK Variable, wirewound, semiprecision', 'NU', 5.4),
    ('RA,RK Variable, wirewound, semiprecision', 'AIC', 1.9),
    ('RA,RK Variable, wirewound, semiprecision', 'AIF', 2.8),
    ('RA,RK Variable, wirewound, semiprecision', 'ARW', 9.0),
    ('RA,RK Variable, wirewound, semiprecision', 'SF', 0.075);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.12 (RP)
-- read from the page: GF 0.51 (was 0.34)
-- not used in AUC, AUF, MF, ML, CL (printed *): no rows
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RP Variable, wirewound, power', 'GB', 0.15),
    ('RP Variable, wirewound, power', 'GF', 0.51),
    ('RP Variable, wirewound, power', 'GM', 2.9),
    ('RP Variable, wirewound, power', 'NS', 1.2),
    ('RP Variable, wirewound, power', 'NU', 5.0),
    ('RP Variable, wirewound, power', 'AIC', 1.6),
    ('RP Variable, wirewound, power', 'AIF', 2.4),
    ('RP Variable, wirewound, power', 'ARW', 7.6),
    ('RP Variable, wirewound, power', 'SF', 0.076);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.13 (RJ,RJR)
-- read from the page: the whole row is the RJR/RJ line (it held the numbers the page
-- prints for RQ: 0.043, 0.15, 0.75, ... 49)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RJ,RJR Variable, non-wirewound', 'GB', 0.033),
    ('RJ,RJR Variable, non-wirewound', 'GF', 0.1),
    ('RJ,RJR Variable, non-wirewound', 'GM', 0.5),
    ('RJ,RJR Variable, non-wirewound', 'NS', 0.21),
    ('RJ,RJR Variable, non-wirewound', 'NU', 0.87),
    ('RJ,RJR Variable, non-wirewound', 'AIC', 0.19),
    ('RJ,RJR Variable, non-wirewound', 'AIF', 0.27),
    ('RJ,RJR Variable, non-wirewound', 'AUC', 0.52),
    ('RJ,RJR Variable, non-wirewound', 'AUF', 0.79),
    ('RJ,RJR Variable, non-wirewound', 'ARW', 1.5),
    ('RJ,RJR Variable, non-wirewound', 'SF', 0.017),
    ('RJ,RJR Variable, non-wirewound', 'MF', 0.79),
    ('RJ,RJR Variable, non-wirewound', 'ML', 2.2),
    ('RJ,RJR Variable, non-wirewound', 'CL', 35.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.14 (RV)
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RV Variable, composition', 'GB', 0.05),
    ('RV Variable, composition', 'GF', 0.11),
    ('RV Variable, composition', 'GM', 1.1),
    ('RV Variable, composition', 'NS', 0.45),
    ('RV Variable, composition', 'NU', 1.7),
    ('RV Variable, composition', 'AIC', 2.8),
    ('RV Variable, composition', 'AIF', 4.6),
    ('RV Variable, composition', 'AUC', 4.6),
    ('RV Variable, composition', 'AUF', 7.5),
    ('RV Variable, composition', 'ARW', 3.3),
    ('RV Variable, composition', 'SF', 0.025),
    ('RV Variable, composition', 'MF', 1.5),
    ('RV Variable, composition', 'ML', 4.7),
    ('RV Variable, composition', 'CL', 67.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.15 (RQ)
-- read from the page: RQ (MIL-R-39023) has a line of its own, a part type of its own here
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'GB', 0.043),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'GF', 0.15),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'GM', 0.75),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'NS', 0.35),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'NU', 1.3),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'AIC', 0.39),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'AIF', 0.78),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'AUC', 1.8),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'AUF', 2.8),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'ARW', 2.5),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'SF', 0.021),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'MF', 1.2),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'ML', 3.7),
    ('RQ Variable, non-wirewound, precision (MIL-R-39023)', 'CL', 49.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors lambda_g, section 9.15 (RVC)
-- the page's RVC line (MIL-R-23285), values unchanged; the part type was
-- "RQ,RVC Variable, non-wirewound, film and precision", which gave RQ parts the RVC rate
INSERT INTO resistors (res_pts, res_envir, res_rate) VALUES
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'GB', 0.048),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'GF', 0.16),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'GM', 0.76),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'NS', 0.36),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'NU', 1.3),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'AIC', 0.36),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'AIF', 0.72),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'AUC', 1.4),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'AUF', 2.2),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'ARW', 2.3),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'SF', 0.024),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'MF', 1.2),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'ML', 3.4),
    ('RVC Variable, non-wirewound, film (MIL-R-23285)', 'CL', 52.0);

-- MIL-HDBK-217F Appendix A, page A-7, resistors piQ (all styles)
INSERT INTO res_pq (qual, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.1 (CP)
-- read from the page: NS 0.018 (was 0.016); GM 0.033 as on the page (a transcription had 0.33)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'GB', 0.0036),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'GF', 0.0072),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'GM', 0.033),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'NS', 0.018),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'NU', 0.055),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'AIC', 0.023),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'AIF', 0.03),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'AUC', 0.07),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'AUF', 0.13),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'ARW', 0.083),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'SF', 0.0018),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'MF', 0.044),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'ML', 0.12),
    ('CP Fixed, paper, by-pass (MIL-C-25)', 'CL', 2.1);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.1 (CA)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'GB', 0.0039),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'GF', 0.0087),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'GM', 0.042),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'NS', 0.022),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'NU', 0.07),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'AIC', 0.035),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'AIF', 0.047),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'AUC', 0.19),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'AUF', 0.35),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'ARW', 0.13),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'SF', 0.002),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'MF', 0.056),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'ML', 0.19),
    ('CA Fixed, paper, by-pass (MIL-C-12889)', 'CL', 2.5);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.2 (CZ,CZR)
-- read from the page: ML 0.16 (was 0.18)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'GB', 0.0047),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'GF', 0.0096),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'GM', 0.044),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'NS', 0.034),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'NU', 0.073),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'AIC', 0.03),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'AIF', 0.04),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'AUC', 0.094),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'AUF', 0.15),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'ARW', 0.11),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'SF', 0.0024),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'MF', 0.058),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'ML', 0.16),
    ('CZ,CZR Fixed, paper/plastic, feed-through', 'CL', 2.7);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.3 (CPV,CQ,CQR)
-- read from the page: AIC 0.0088 (was 0.0068)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'GB', 0.0021),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'GF', 0.0042),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'GM', 0.017),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'NS', 0.01),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'NU', 0.03),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'AIC', 0.0088),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'AIF', 0.013),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'AUC', 0.026),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'AUF', 0.048),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'ARW', 0.044),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'SF', 0.001),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'MF', 0.023),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'ML', 0.063),
    ('CPV,CQ,CQR Fixed, paper and plastic film', 'CL', 1.1);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.4 (CH,CHR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'GB', 0.0029),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'GF', 0.0058),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'GM', 0.023),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'NS', 0.014),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'NU', 0.041),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'AIC', 0.012),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'AIF', 0.018),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'AUC', 0.037),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'AUF', 0.066),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'ARW', 0.06),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'SF', 0.0014),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'MF', 0.032),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'ML', 0.088),
    ('CH,CHR Fixed, metallized paper, paper-plastic and plastic', 'CL', 1.5);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.5 (CFR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CFR Fixed, plastic and metallized plastic', 'GB', 0.0041),
    ('CFR Fixed, plastic and metallized plastic', 'GF', 0.0083),
    ('CFR Fixed, plastic and metallized plastic', 'GM', 0.042),
    ('CFR Fixed, plastic and metallized plastic', 'NS', 0.021),
    ('CFR Fixed, plastic and metallized plastic', 'NU', 0.067),
    ('CFR Fixed, plastic and metallized plastic', 'AIC', 0.026),
    ('CFR Fixed, plastic and metallized plastic', 'AIF', 0.048),
    ('CFR Fixed, plastic and metallized plastic', 'AUC', 0.086),
    ('CFR Fixed, plastic and metallized plastic', 'AUF', 0.14),
    ('CFR Fixed, plastic and metallized plastic', 'ARW', 0.1),
    ('CFR Fixed, plastic and metallized plastic', 'SF', 0.002),
    ('CFR Fixed, plastic and metallized plastic', 'MF', 0.054),
    ('CFR Fixed, plastic and metallized plastic', 'ML', 0.15),
    ('CFR Fixed, plastic and metallized plastic', 'CL', 2.5);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.6 (CRH)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CRH Fixed, super-metallized plastic', 'GB', 0.0023),
    ('CRH Fixed, super-metallized plastic', 'GF', 0.0092),
    ('CRH Fixed, super-metallized plastic', 'GM', 0.019),
    ('CRH Fixed, super-metallized plastic', 'NS', 0.012),
    ('CRH Fixed, super-metallized plastic', 'NU', 0.033),
    ('CRH Fixed, super-metallized plastic', 'AIC', 0.0096),
    ('CRH Fixed, super-metallized plastic', 'AIF', 0.014),
    ('CRH Fixed, super-metallized plastic', 'AUC', 0.034),
    ('CRH Fixed, super-metallized plastic', 'AUF', 0.053),
    ('CRH Fixed, super-metallized plastic', 'ARW', 0.048),
    ('CRH Fixed, super-metallized plastic', 'SF', 0.0011),
    ('CRH Fixed, super-metallized plastic', 'MF', 0.026),
    ('CRH Fixed, super-metallized plastic', 'ML', 0.07),
    ('CRH Fixed, super-metallized plastic', 'CL', 1.2);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.7 (CM,CMR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CM,CMR Fixed, mica', 'GB', 0.0005),
    ('CM,CMR Fixed, mica', 'GF', 0.0015),
    ('CM,CMR Fixed, mica', 'GM', 0.0091),
    ('CM,CMR Fixed, mica', 'NS', 0.0044),
    ('CM,CMR Fixed, mica', 'NU', 0.014),
    ('CM,CMR Fixed, mica', 'AIC', 0.0068),
    ('CM,CMR Fixed, mica', 'AIF', 0.0095),
    ('CM,CMR Fixed, mica', 'AUC', 0.054),
    ('CM,CMR Fixed, mica', 'AUF', 0.069),
    ('CM,CMR Fixed, mica', 'ARW', 0.031),
    ('CM,CMR Fixed, mica', 'SF', 0.00025),
    ('CM,CMR Fixed, mica', 'MF', 0.012),
    ('CM,CMR Fixed, mica', 'ML', 0.046),
    ('CM,CMR Fixed, mica', 'CL', 0.45);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.8 (CB)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CB Fixed, mica, button', 'GB', 0.018),
    ('CB Fixed, mica, button', 'GF', 0.037),
    ('CB Fixed, mica, button', 'GM', 0.19),
    ('CB Fixed, mica, button', 'NS', 0.094),
    ('CB Fixed, mica, button', 'NU', 0.31),
    ('CB Fixed, mica, button', 'AIC', 0.1),
    ('CB Fixed, mica, button', 'AIF', 0.14),
    ('CB Fixed, mica, button', 'AUC', 0.47),
    ('CB Fixed, mica, button', 'AUF', 0.6),
    ('CB Fixed, mica, button', 'ARW', 0.48),
    ('CB Fixed, mica, button', 'SF', 0.0091),
    ('CB Fixed, mica, button', 'MF', 0.25),
    ('CB Fixed, mica, button', 'ML', 0.68),
    ('CB Fixed, mica, button', 'CL', 11.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.9 (CY,CYR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CY,CYR Fixed, glass', 'GB', 0.00032),
    ('CY,CYR Fixed, glass', 'GF', 0.00096),
    ('CY,CYR Fixed, glass', 'GM', 0.0059),
    ('CY,CYR Fixed, glass', 'NS', 0.0029),
    ('CY,CYR Fixed, glass', 'NU', 0.0094),
    ('CY,CYR Fixed, glass', 'AIC', 0.0044),
    ('CY,CYR Fixed, glass', 'AIF', 0.0062),
    ('CY,CYR Fixed, glass', 'AUC', 0.035),
    ('CY,CYR Fixed, glass', 'AUF', 0.045),
    ('CY,CYR Fixed, glass', 'ARW', 0.02),
    ('CY,CYR Fixed, glass', 'SF', 0.00016),
    ('CY,CYR Fixed, glass', 'MF', 0.0076),
    ('CY,CYR Fixed, glass', 'ML', 0.03),
    ('CY,CYR Fixed, glass', 'CL', 0.29);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.10 (CK,CKR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CK,CKR Fixed, ceramic, general purpose', 'GB', 0.0036),
    ('CK,CKR Fixed, ceramic, general purpose', 'GF', 0.0074),
    ('CK,CKR Fixed, ceramic, general purpose', 'GM', 0.034),
    ('CK,CKR Fixed, ceramic, general purpose', 'NS', 0.019),
    ('CK,CKR Fixed, ceramic, general purpose', 'NU', 0.056),
    ('CK,CKR Fixed, ceramic, general purpose', 'AIC', 0.015),
    ('CK,CKR Fixed, ceramic, general purpose', 'AIF', 0.015),
    ('CK,CKR Fixed, ceramic, general purpose', 'AUC', 0.032),
    ('CK,CKR Fixed, ceramic, general purpose', 'AUF', 0.048),
    ('CK,CKR Fixed, ceramic, general purpose', 'ARW', 0.077),
    ('CK,CKR Fixed, ceramic, general purpose', 'SF', 0.0014),
    ('CK,CKR Fixed, ceramic, general purpose', 'MF', 0.049),
    ('CK,CKR Fixed, ceramic, general purpose', 'ML', 0.13),
    ('CK,CKR Fixed, ceramic, general purpose', 'CL', 2.3);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.11 (CC,CCR,CDR)
-- read from the page: ARW 0.046 (was 0.048); GF 0.0022 as on the page (base document)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'GB', 0.00078),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'GF', 0.0022),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'GM', 0.013),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'NS', 0.0056),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'NU', 0.023),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'AIC', 0.0077),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'AIF', 0.015),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'AUC', 0.053),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'AUF', 0.12),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'ARW', 0.046),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'SF', 0.00039),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'MF', 0.017),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'ML', 0.065),
    ('CC,CCR,CDR Fixed, ceramic, temperature compensating and chip', 'CL', 0.68);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.12 (CSR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CSR Fixed, electrolytic, tantalum, solid', 'GB', 0.0018),
    ('CSR Fixed, electrolytic, tantalum, solid', 'GF', 0.0039),
    ('CSR Fixed, electrolytic, tantalum, solid', 'GM', 0.016),
    ('CSR Fixed, electrolytic, tantalum, solid', 'NS', 0.0097),
    ('CSR Fixed, electrolytic, tantalum, solid', 'NU', 0.028),
    ('CSR Fixed, electrolytic, tantalum, solid', 'AIC', 0.0091),
    ('CSR Fixed, electrolytic, tantalum, solid', 'AIF', 0.011),
    ('CSR Fixed, electrolytic, tantalum, solid', 'AUC', 0.034),
    ('CSR Fixed, electrolytic, tantalum, solid', 'AUF', 0.057),
    ('CSR Fixed, electrolytic, tantalum, solid', 'ARW', 0.055),
    ('CSR Fixed, electrolytic, tantalum, solid', 'SF', 0.00072),
    ('CSR Fixed, electrolytic, tantalum, solid', 'MF', 0.022),
    ('CSR Fixed, electrolytic, tantalum, solid', 'ML', 0.066),
    ('CSR Fixed, electrolytic, tantalum, solid', 'CL', 1.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.13 (CL,CLR)
-- read from the page: MF 0.089 (was 0.069)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'GB', 0.0061),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'GF', 0.013),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'GM', 0.069),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'NS', 0.039),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'NU', 0.11),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'AIC', 0.031),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'AIF', 0.061),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'AUC', 0.13),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'AUF', 0.29),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'ARW', 0.18),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'SF', 0.003),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'MF', 0.089),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'ML', 0.26),
    ('CL,CLR Fixed, electrolytic, tantalum, non-solid', 'CL', 4.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.14 (CU,CUR)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'GB', 0.024),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'GF', 0.061),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'GM', 0.42),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'NS', 0.18),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'NU', 0.59),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'AIC', 0.46),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'AIF', 0.55),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'AUC', 2.1),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'AUF', 2.6),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'ARW', 1.2),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'SF', 0.012),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'MF', 0.49),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'ML', 1.7),
    ('CU,CUR Fixed, electrolytic, aluminum oxide', 'CL', 21.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.15 (CE)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'GB', 0.029),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'GF', 0.081),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'GM', 0.58),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'NS', 0.24),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'NU', 0.83),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'AIC', 0.73),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'AIF', 0.88),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'AUC', 4.3),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'AUF', 5.4),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'ARW', 2.0),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'SF', 0.015),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'MF', 0.68),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'ML', 2.8),
    ('CE Fixed, electrolytic (dry), aluminum oxide', 'CL', 28.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.16 (CV)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CV Variable, ceramic', 'GB', 0.08),
    ('CV Variable, ceramic', 'GF', 0.27),
    ('CV Variable, ceramic', 'GM', 1.2),
    ('CV Variable, ceramic', 'NS', 0.71),
    ('CV Variable, ceramic', 'NU', 2.3),
    ('CV Variable, ceramic', 'AIC', 0.69),
    ('CV Variable, ceramic', 'AIF', 1.1),
    ('CV Variable, ceramic', 'AUC', 6.2),
    ('CV Variable, ceramic', 'AUF', 12.0),
    ('CV Variable, ceramic', 'ARW', 4.1),
    ('CV Variable, ceramic', 'SF', 0.032),
    ('CV Variable, ceramic', 'MF', 1.9),
    ('CV Variable, ceramic', 'ML', 5.9),
    ('CV Variable, ceramic', 'CL', 85.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.17 (PC)
-- SF 0.016 as on the page (a transcription had 0.16)
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('PC Variable, piston type', 'GB', 0.033),
    ('PC Variable, piston type', 'GF', 0.13),
    ('PC Variable, piston type', 'GM', 0.62),
    ('PC Variable, piston type', 'NS', 0.31),
    ('PC Variable, piston type', 'NU', 0.93),
    ('PC Variable, piston type', 'AIC', 0.21),
    ('PC Variable, piston type', 'AIF', 0.28),
    ('PC Variable, piston type', 'AUC', 2.2),
    ('PC Variable, piston type', 'AUF', 3.3),
    ('PC Variable, piston type', 'ARW', 2.2),
    ('PC Variable, piston type', 'SF', 0.016),
    ('PC Variable, piston type', 'MF', 0.93),
    ('PC Variable, piston type', 'ML', 3.2),
    ('PC Variable, piston type', 'CL', 37.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.18 (CT)
-- read from the page: ARW 6.1 (was 8.1), SF 0.04 (was 0.032); GB 0.08 as on the page
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CT Variable, air trimmer', 'GB', 0.08),
    ('CT Variable, air trimmer', 'GF', 0.33),
    ('CT Variable, air trimmer', 'GM', 1.6),
    ('CT Variable, air trimmer', 'NS', 0.87),
    ('CT Variable, air trimmer', 'NU', 3.0),
    ('CT Variable, air trimmer', 'AIC', 1.0),
    ('CT Variable, air trimmer', 'AIF', 1.7),
    ('CT Variable, air trimmer', 'AUC', 9.9),
    ('CT Variable, air trimmer', 'AUF', 19.0),
    ('CT Variable, air trimmer', 'ARW', 6.1),
    ('CT Variable, air trimmer', 'SF', 0.04),
    ('CT Variable, air trimmer', 'MF', 2.5),
    ('CT Variable, air trimmer', 'ML', 8.9),
    ('CT Variable, air trimmer', 'CL', 100.0);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors lambda_g, section 10.19 (CG)
-- read from the page: GM 6.7 (was 6.8); SF 0.2 as on the page (a transcription had 20)
-- not used in MF, ML, CL (printed *): no rows
INSERT INTO capacitors (cap_PTS, cap_ENVIR, cap_RATE) VALUES
    ('CG Variable and fixed, gas or vacuum', 'GB', 0.4),
    ('CG Variable and fixed, gas or vacuum', 'GF', 1.3),
    ('CG Variable and fixed, gas or vacuum', 'GM', 6.7),
    ('CG Variable and fixed, gas or vacuum', 'NS', 3.6),
    ('CG Variable and fixed, gas or vacuum', 'NU', 13.0),
    ('CG Variable and fixed, gas or vacuum', 'AIC', 5.7),
    ('CG Variable and fixed, gas or vacuum', 'AIF', 10.0),
    ('CG Variable and fixed, gas or vacuum', 'AUC', 58.0),
    ('CG Variable and fixed, gas or vacuum', 'AUF', 90.0),
    ('CG Variable and fixed, gas or vacuum', 'ARW', 23.0),
    ('CG Variable and fixed, gas or vacuum', 'SF', 0.2);

-- MIL-HDBK-217F Appendix A, page A-8, capacitors piQ (all styles)
-- read from the page: S, R, P, M and L (established reliability), MIL-SPEC, Lower
INSERT INTO Cap_pQ (quality, pQ) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 3.0),
    ('MIL-SPEC (non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.3 (NPN/PNP (f < 200 MHz))
-- NS 0.0017 as printed (equal to GM; 0.0016 would recompute, a printing slip of the page)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'GB', 3, 0.00015),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'GF', 3, 0.0011),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'GM', 3, 0.0017),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'NS', 3, 0.0017),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'NU', 3, 0.0037),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'AIC', 3, 0.003),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'AIF', 3, 0.0067),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'AUC', 3, 0.006),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'AUF', 3, 0.013),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'ARW', 3, 0.0056),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'SF', 3, 7.3e-05),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'MF', 3, 0.0027),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'ML', 3, 0.0074),
    ('Transistor, LF, bipolar, NPN/PNP (f < 200 MHz)', 'CL', 3, 0.056);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.3 (Power NPN/PNP (f < 200 MHz))
-- CL 2.2 as on the page (a transcription had 1.1)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'GB', 3, 0.0057),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'GF', 3, 0.042),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'GM', 3, 0.069),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'NS', 3, 0.063),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'NU', 3, 0.15),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'AIC', 3, 0.12),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'AIF', 3, 0.26),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'AUC', 3, 0.23),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'AUF', 3, 0.5),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'ARW', 3, 0.22),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'SF', 3, 0.0029),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'MF', 3, 0.11),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'ML', 3, 0.29),
    ('Transistor, LF, bipolar, Power NPN/PNP (f < 200 MHz)', 'CL', 3, 2.2);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.4 (MOSFET and JFET)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, LF, Si FET, MOSFET and JFET', 'GB', 4, 0.014),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'GF', 4, 0.099),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'GM', 4, 0.16),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'NS', 4, 0.15),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'NU', 4, 0.34),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'AIC', 4, 0.28),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'AIF', 4, 0.62),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'AUC', 4, 0.53),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'AUF', 4, 1.1),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'ARW', 4, 0.51),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'SF', 4, 0.0069),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'MF', 4, 0.25),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'ML', 4, 0.68),
    ('Transistor, LF, Si FET, MOSFET and JFET', 'CL', 4, 5.3);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.5 (all)
-- read from the page: AIC 0.36 (was 0.35)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, unijunction, all', 'GB', 5, 0.016),
    ('Transistor, unijunction, all', 'GF', 5, 0.12),
    ('Transistor, unijunction, all', 'GM', 5, 0.2),
    ('Transistor, unijunction, all', 'NS', 5, 0.18),
    ('Transistor, unijunction, all', 'NU', 5, 0.42),
    ('Transistor, unijunction, all', 'AIC', 5, 0.36),
    ('Transistor, unijunction, all', 'AIF', 5, 0.8),
    ('Transistor, unijunction, all', 'AUC', 5, 0.74),
    ('Transistor, unijunction, all', 'AUF', 5, 1.6),
    ('Transistor, unijunction, all', 'ARW', 5, 0.66),
    ('Transistor, unijunction, all', 'SF', 5, 0.0079),
    ('Transistor, unijunction, all', 'MF', 5, 0.31),
    ('Transistor, unijunction, all', 'ML', 5, 0.88),
    ('Transistor, unijunction, all', 'CL', 5, 6.4);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.6 (all)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, low noise, HF, bipolar, all', 'GB', 6, 0.094),
    ('Transistor, low noise, HF, bipolar, all', 'GF', 6, 0.23),
    ('Transistor, low noise, HF, bipolar, all', 'GM', 6, 0.63),
    ('Transistor, low noise, HF, bipolar, all', 'NS', 6, 0.46),
    ('Transistor, low noise, HF, bipolar, all', 'NU', 6, 1.4),
    ('Transistor, low noise, HF, bipolar, all', 'AIC', 6, 0.6),
    ('Transistor, low noise, HF, bipolar, all', 'AIF', 6, 0.75),
    ('Transistor, low noise, HF, bipolar, all', 'AUC', 6, 1.3),
    ('Transistor, low noise, HF, bipolar, all', 'AUF', 6, 2.3),
    ('Transistor, low noise, HF, bipolar, all', 'ARW', 6, 2.4),
    ('Transistor, low noise, HF, bipolar, all', 'SF', 6, 0.047),
    ('Transistor, low noise, HF, bipolar, all', 'MF', 6, 1.1),
    ('Transistor, low noise, HF, bipolar, all', 'ML', 6, 3.6),
    ('Transistor, low noise, HF, bipolar, all', 'CL', 6, 28.0);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.7 (all)
-- read from the page: the whole row, which Notice 1 replaced (was 0.074, 0.15, 0.37,
-- ... 18, with ARW 1.2 estimated)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, high power, HF, bipolar, all', 'GB', 7, 0.045),
    ('Transistor, high power, HF, bipolar, all', 'GF', 7, 0.091),
    ('Transistor, high power, HF, bipolar, all', 'GM', 7, 0.23),
    ('Transistor, high power, HF, bipolar, all', 'NS', 7, 0.18),
    ('Transistor, high power, HF, bipolar, all', 'NU', 7, 0.5),
    ('Transistor, high power, HF, bipolar, all', 'AIC', 7, 0.18),
    ('Transistor, high power, HF, bipolar, all', 'AIF', 7, 0.23),
    ('Transistor, high power, HF, bipolar, all', 'AUC', 7, 0.32),
    ('Transistor, high power, HF, bipolar, all', 'AUF', 7, 0.55),
    ('Transistor, high power, HF, bipolar, all', 'ARW', 7, 0.73),
    ('Transistor, high power, HF, bipolar, all', 'SF', 7, 0.023),
    ('Transistor, high power, HF, bipolar, all', 'MF', 7, 0.41),
    ('Transistor, high power, HF, bipolar, all', 'ML', 7, 1.1),
    ('Transistor, high power, HF, bipolar, all', 'CL', 7, 11.0);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.8 (P < 100 mW)
-- fits the 6.8 piE of page 6-15 (MF 9.0)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, HF, GaAs FET, P < 100 mW', 'GB', 8, 0.17),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'GF', 8, 0.51),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'GM', 8, 1.5),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'NS', 8, 1.0),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'NU', 8, 3.4),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'AIC', 8, 1.8),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'AIF', 8, 2.3),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'AUC', 8, 5.4),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'AUF', 8, 9.2),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'ARW', 8, 7.2),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'SF', 8, 0.083),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'MF', 8, 2.8),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'ML', 8, 11.0),
    ('Transistor, HF, GaAs FET, P < 100 mW', 'CL', 8, 63.0);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.8 (P >= 100 mW)
-- read from the page: GM 3.9 (was 3.8); fits the 6.8 piE of page 6-15 (MF 9.0)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'GB', 8, 0.42),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'GF', 8, 1.3),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'GM', 8, 3.9),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'NS', 8, 2.5),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'NU', 8, 8.5),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'AIC', 8, 4.5),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'AIF', 8, 5.6),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'AUC', 8, 13.0),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'AUF', 8, 23.0),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'ARW', 8, 18.0),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'SF', 8, 0.21),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'MF', 8, 6.9),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'ML', 8, 27.0),
    ('Transistor, HF, GaAs FET, P >= 100 mW', 'CL', 8, 160.0);

-- MIL-HDBK-217F Appendix A, page A-5, discrete semiconductors lambda_g, section 6.9 (all)
INSERT INTO transistors (part_type, envir, key, G_rate) VALUES
    ('Transistor, HF, Si FET, all', 'GB', 9, 0.099),
    ('Transistor, HF, Si FET, all', 'GF', 9, 0.24),
    ('Transistor, HF, Si FET, all', 'GM', 9, 0.64),
    ('Transistor, HF, Si FET, all', 'NS', 9, 0.47),
    ('Transistor, HF, Si FET, all', 'NU', 9, 1.4),
    ('Transistor, HF, Si FET, all', 'AIC', 9, 0.61),
    ('Transistor, HF, Si FET, all', 'AIF', 9, 0.76),
    ('Transistor, HF, Si FET, all', 'AUC', 9, 1.3),
    ('Transistor, HF, Si FET, all', 'AUF', 9, 2.3),
    ('Transistor, HF, Si FET, all', 'ARW', 9, 2.4),
    ('Transistor, HF, Si FET, all', 'SF', 9, 0.049),
    ('Transistor, HF, Si FET, all', 'MF', 9, 1.2),
    ('Transistor, HF, Si FET, all', 'ML', 9, 3.6),
    ('Transistor, HF, Si FET, all', 'CL', 9, 30.0);

-- MIL-HDBK-217F Appendix A, page A-6, discrete semiconductors piQ, group 6.1, 6.3, 6.4, 6.5
INSERT INTO tr_345 (q_tr, qf_tr) VALUES
    ('JANTXV', 0.7),
    ('JANTX', 1.0),
    ('JAN', 2.4),
    ('Lower', 5.5),
    ('Plastic', 8.0);

-- MIL-HDBK-217F Appendix A, page A-6, discrete semiconductors piQ, group 6.6 to 6.9 (the
-- parts count and part stress values are equal; 6.8 also on page 6-15)
INSERT INTO TR_6789 (q_tr, qf_tr, quality, pq) VALUES
    ('JANTXV', 0.5, 'JANTXV', 0.5),
    ('JANTX', 1.0, 'JANTX', 1.0),
    ('JAN', 2.0, 'JAN', 2.0),
    ('Lower', 5.0, 'Lower', 5.0);

-- MIL-HDBK-217F Appendix A, page A-9, connectors lambda_g, section 15.2 printed circuit board (edge) connector
-- read from the page: GM 0.063 (was 0.055), ML 0.27 (was 0.21)
INSERT INTO connectors (envir, GFR) VALUES
    ('GB', 0.0054),
    ('GF', 0.021),
    ('GM', 0.063),
    ('NS', 0.035),
    ('NU', 0.1),
    ('AIC', 0.059),
    ('AIF', 0.11),
    ('AUC', 0.085),
    ('AUF', 0.16),
    ('ARW', 0.19),
    ('SF', 0.0027),
    ('MF', 0.078),
    ('ML', 0.27),
    ('CL', 3.4);

-- MIL-HDBK-217F Appendix A, page A-9, interconnection assemblies with PTH lambda_g
-- handbook misprint corrected: the page prints NS 0.69 and NU 0.27; every other cell is about
-- 0.053 times the 16.1 piE, which puts 0.27 in NS and 0.69 in NU
INSERT INTO interconnection (in_envir, GFR) VALUES
    ('GB', 0.053),
    ('GF', 0.11),
    ('GM', 0.37),
    ('NS', 0.27),
    ('NU', 0.69),
    ('AIC', 0.27),
    ('AIF', 0.43),
    ('AUC', 0.85),
    ('AUF', 1.5),
    ('ARW', 1.0),
    ('SF', 0.027),
    ('MF', 0.53),
    ('ML', 1.4),
    ('CL', 27.0);

-- MIL-HDBK-217F Appendix A, page A-11, connectors and interconnection assemblies piQ (equal
-- to 16.1 piQ)
INSERT INTO Con_inter_pq (qual, pQ) VALUES
    ('MIL-SPEC', 1.0),
    ('Lower', 2.0);

-- MIL-HDBK-217F 17.1, connections piE
-- two transcriptions agree; with the 17.1 lambda_b they recompute the page A-10 parts count rows
INSERT INTO con_envirF (con_envir, con_envirF) VALUES
    ('GB', 1.0),
    ('GF', 2.0),
    ('GM', 7.0),
    ('NS', 4.0),
    ('NU', 11.0),
    ('AIC', 4.0),
    ('AIF', 6.0),
    ('AUC', 6.0),
    ('AUF', 8.0),
    ('ARW', 16.0),
    ('SF', 0.5),
    ('MF', 9.0),
    ('ML', 24.0),
    ('CL', 420.0);

-- MIL-HDBK-217F 17.1, connections lambda_b
-- two transcriptions agree; with the 17.1 piE they recompute the page A-10 parts count rows
INSERT INTO con_BFR (con_type, bfr) VALUES
    ('Hand solder, without wrapping', 0.0026),
    ('Hand solder, with wrapping', 0.00014),
    ('Crimp', 0.00026),
    ('Weld', 5e-05),
    ('Solderless wrap', 3.5e-06),
    ('Clip termination', 0.00012),
    ('Reflow solder', 6.9e-05);

-- MIL-HDBK-217F 17.1, connections piQ
-- one source: the grades apply to crimp connections, every other type takes 1.0
INSERT INTO con_qf (qgrade, qf) VALUES
    ('Automated (crimp)', 1.0),
    ('Manual, upper (crimp)', 1.0),
    ('Manual, standard (crimp)', 2.0),
    ('Manual, lower (crimp)', 20.0),
    ('all non-crimp connections', 1.0);
