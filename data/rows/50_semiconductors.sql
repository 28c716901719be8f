-- Rows of the reference tables: transistor and diode part stress factors (MIL-HDBK-217F section 6).
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 6.3, 6.4, 6.5, piQ (equal in the three sections)
-- one source (one older revision of it has 0.5, 1, 2, 5, 8)
INSERT INTO TR_pq_PSM1234 (quality, pq) VALUES
    ('JANTXV', 0.7),
    ('JANTX', 1.0),
    ('JAN', 2.4),
    ('Lower', 5.5),
    ('Plastic', 8.0);

-- MIL-HDBK-217F 6.4, piA
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO TR23_PA_PSM (Appl, pa) VALUES
    ('Linear amplification (Pr < 2 W)', 1.5),
    ('Small signal switching', 0.7),
    ('Power FET, non-linear, 2 <= Pr < 5 W', 2.0),
    ('Power FET, non-linear, 5 <= Pr < 50 W', 4.0),
    ('Power FET, non-linear, 50 <= Pr < 250 W', 8.0),
    ('Power FET, non-linear, Pr >= 250 W', 10.0);

-- MIL-HDBK-217F 6.2, piQ, every high frequency diode type
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QD1 (quality, pq) VALUES
    ('JANTXV', 0.5),
    ('JANTX', 1.0),
    ('JAN', 5.0),
    ('Lower', 25.0),
    ('Plastic', 50.0);

-- MIL-HDBK-217F 6.2, piQ of Schottky barrier and point contact diodes (JANTXV and JANTX as
-- above)
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QD1 (quality, pq) VALUES
    ('JAN (Schottky, point contact)', 1.8),
    ('Lower (Schottky, point contact)', 2.5);

-- MIL-HDBK-217F 6.2, lambda_b by diode type. The IMPATT row carries the text that the diode
-- window compares to choose the temperature constant 5260 (handbook: Si IMPATT, below 35 GHz)
-- the six base rates are those page A-12 prints, and the page A-5 parts count rows recompute
-- with them; the temperature constants are confirmed
INSERT INTO D_bfr (d_type, fr) VALUES
    ('Si IMPATT (<=35GHz)', 0.22),
    ('Gunn/bulk effect', 0.18),
    ('Tunnel and back (incl. mixers, detectors)', 0.0023),
    ('PIN', 0.0081),
    ('Schottky barrier (incl. detectors) and point contact', 0.027),
    ('Varactor and step recovery', 0.0025);

-- MIL-HDBK-217F 6.2, piR by rated power
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO PowRate (R_P, pr) VALUES
    ('PIN, Pr <= 10', 0.5),
    ('PIN, 10 < Pr <= 100', 1.3),
    ('PIN, 100 < Pr <= 1000', 2.0),
    ('PIN, 1000 < Pr <= 3000', 2.4),
    ('all other diodes', 1.0);

-- MIL-HDBK-217F 6.2, piA
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO D_appl (d_a, pa) VALUES
    ('Varactor, voltage control', 0.5),
    ('Varactor, multiplier', 2.5),
    ('All other diodes', 1.0);

-- MIL-HDBK-217F 6.1, piQ
INSERT INTO QD3 (quality, pq) VALUES
    ('JANTXV', 0.7),
    ('JANTX', 1.0),
    ('JAN', 2.4),
    ('Lower', 5.5),
    ('Plastic', 8.0);

-- MIL-HDBK-217F 6.1, lambda_b by diode type. The current regulator and voltage
-- regulator/reference rows carry the texts, misspellings included, that the diode window
-- compares to choose the temperature constant 1925
INSERT INTO D_bfr1 (type, bfr) VALUES
    ('General purpose analog', 0.0038),
    ('Switching', 0.001),
    ('Power rectifier, fast recovery', 0.069),
    ('Power rectifier/Schottky power diode', 0.003),
    ('Power rectifier with high voltage stacks (per junction)', 0.005),
    ('Transient suppressor/varistor', 0.0013),
    ('Current Reguiator', 0.0034),
    ('Voltage Regulator and VoltageReference (Avaianche and Zener)', 0.002);

-- MIL-HDBK-217F 6.1, piS by voltage stress
INSERT INTO D_ps (stress, ps) VALUES
    ('<= 0.3', 0.054),
    ('0.4', 0.11),
    ('0.5', 0.19),
    ('0.6', 0.29),
    ('0.7', 0.42),
    ('0.8', 0.58),
    ('0.9', 0.77),
    ('1.0', 1.0),
    ('transient suppressor, current regulator, voltage regulator (any Vs)', 1.0);

-- MIL-HDBK-217F 6.1, piC contact construction
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO D_constf (cont, pc) VALUES
    ('Metallurgically bonded', 1.0),
    ('Non-metallurgically bonded and spring loaded contacts', 2.0);
