-- Rows of the reference tables: environments and the environment factors of the part-stress menu models.
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 3, Table 3-1 environments
INSERT INTO envir (envir_c) VALUES
    ('GB'),
    ('GF'),
    ('GM'),
    ('NS'),
    ('NU'),
    ('AIC'),
    ('AIF'),
    ('AUC'),
    ('AUF'),
    ('ARW'),
    ('SF'),
    ('MF'),
    ('ML'),
    ('CL');

-- MIL-HDBK-217F 9.1, piE (RC,RCR)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Fixed Composition', 'GB', 1.0),
    ('Fixed Composition', 'GF', 3.0),
    ('Fixed Composition', 'GM', 8.0),
    ('Fixed Composition', 'NS', 5.0),
    ('Fixed Composition', 'NU', 13.0),
    ('Fixed Composition', 'AIC', 4.0),
    ('Fixed Composition', 'AIF', 5.0),
    ('Fixed Composition', 'AUC', 7.0),
    ('Fixed Composition', 'AUF', 11.0),
    ('Fixed Composition', 'ARW', 19.0),
    ('Fixed Composition', 'SF', 0.5),
    ('Fixed Composition', 'MF', 11.0),
    ('Fixed Composition', 'ML', 27.0),
    ('Fixed Composition', 'CL', 490.0);

-- MIL-HDBK-217F 9.2, piE (RL,RLR,RN,RNR/RNC/RNN)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Fixed Film', 'GB', 1.0),
    ('Fixed Film', 'GF', 2.0),
    ('Fixed Film', 'GM', 8.0),
    ('Fixed Film', 'NS', 4.0),
    ('Fixed Film', 'NU', 14.0),
    ('Fixed Film', 'AIC', 4.0),
    ('Fixed Film', 'AIF', 8.0),
    ('Fixed Film', 'AUC', 10.0),
    ('Fixed Film', 'AUF', 18.0),
    ('Fixed Film', 'ARW', 19.0),
    ('Fixed Film', 'SF', 0.2),
    ('Fixed Film', 'MF', 10.0),
    ('Fixed Film', 'ML', 28.0),
    ('Fixed Film', 'CL', 510.0);

-- MIL-HDBK-217F 9.3, piE (RD)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Fixed Film Power', 'GB', 1.0),
    ('Fixed Film Power', 'GF', 2.0),
    ('Fixed Film Power', 'GM', 10.0),
    ('Fixed Film Power', 'NS', 5.0),
    ('Fixed Film Power', 'NU', 17.0),
    ('Fixed Film Power', 'AIC', 6.0),
    ('Fixed Film Power', 'AIF', 8.0),
    ('Fixed Film Power', 'AUC', 14.0),
    ('Fixed Film Power', 'AUF', 18.0),
    ('Fixed Film Power', 'ARW', 25.0),
    ('Fixed Film Power', 'SF', 0.5),
    ('Fixed Film Power', 'MF', 14.0),
    ('Fixed Film Power', 'ML', 36.0),
    ('Fixed Film Power', 'CL', 660.0);

-- MIL-HDBK-217F 9.4, piE (RZ)
-- corrected: GM, NS, NU, AIC, AUC, ARW, ML and CL replace a transcription that repeated the
-- RD list, confirmed by a second transcription and by the parts count RZ row
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Network Fixed Film', 'GB', 1.0),
    ('Network Fixed Film', 'GF', 2.0),
    ('Network Fixed Film', 'GM', 8.0),
    ('Network Fixed Film', 'NS', 4.0),
    ('Network Fixed Film', 'NU', 14.0),
    ('Network Fixed Film', 'AIC', 4.0),
    ('Network Fixed Film', 'AIF', 8.0),
    ('Network Fixed Film', 'AUC', 9.0),
    ('Network Fixed Film', 'AUF', 18.0),
    ('Network Fixed Film', 'ARW', 19.0),
    ('Network Fixed Film', 'SF', 0.5),
    ('Network Fixed Film', 'MF', 14.0),
    ('Network Fixed Film', 'ML', 28.0),
    ('Network Fixed Film', 'CL', 510.0);

-- MIL-HDBK-217F 9.5, piE (RB,RBR)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Fixed Wirewound', 'GB', 1.0),
    ('Fixed Wirewound', 'GF', 2.0),
    ('Fixed Wirewound', 'GM', 11.0),
    ('Fixed Wirewound', 'NS', 5.0),
    ('Fixed Wirewound', 'NU', 18.0),
    ('Fixed Wirewound', 'AIC', 15.0),
    ('Fixed Wirewound', 'AIF', 18.0),
    ('Fixed Wirewound', 'AUC', 28.0),
    ('Fixed Wirewound', 'AUF', 35.0),
    ('Fixed Wirewound', 'ARW', 27.0),
    ('Fixed Wirewound', 'SF', 0.8),
    ('Fixed Wirewound', 'MF', 14.0),
    ('Fixed Wirewound', 'ML', 38.0),
    ('Fixed Wirewound', 'CL', 610.0);

-- MIL-HDBK-217F 9.8, piE (RTH)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Thermistor', 'GB', 1.0),
    ('Thermistor', 'GF', 5.0),
    ('Thermistor', 'GM', 21.0),
    ('Thermistor', 'NS', 11.0),
    ('Thermistor', 'NU', 24.0),
    ('Thermistor', 'AIC', 11.0),
    ('Thermistor', 'AIF', 30.0),
    ('Thermistor', 'AUC', 16.0),
    ('Thermistor', 'AUF', 42.0),
    ('Thermistor', 'ARW', 37.0),
    ('Thermistor', 'SF', 0.5),
    ('Thermistor', 'MF', 20.0),
    ('Thermistor', 'ML', 53.0),
    ('Thermistor', 'CL', 950.0);

-- MIL-HDBK-217F 9.9, piE (RT,RTR)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Wirewound', 'GB', 1.0),
    ('Variable Wirewound', 'GF', 2.0),
    ('Variable Wirewound', 'GM', 12.0),
    ('Variable Wirewound', 'NS', 6.0),
    ('Variable Wirewound', 'NU', 20.0),
    ('Variable Wirewound', 'AIC', 5.0),
    ('Variable Wirewound', 'AIF', 8.0),
    ('Variable Wirewound', 'AUC', 9.0),
    ('Variable Wirewound', 'AUF', 15.0),
    ('Variable Wirewound', 'ARW', 33.0),
    ('Variable Wirewound', 'SF', 0.5),
    ('Variable Wirewound', 'MF', 18.0),
    ('Variable Wirewound', 'ML', 48.0),
    ('Variable Wirewound', 'CL', 870.0);

-- MIL-HDBK-217F 9.10, piE (RR)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Wirewound Precision', 'GB', 1.0),
    ('Variable Wirewound Precision', 'GF', 2.0),
    ('Variable Wirewound Precision', 'GM', 18.0),
    ('Variable Wirewound Precision', 'NS', 8.0),
    ('Variable Wirewound Precision', 'NU', 30.0),
    ('Variable Wirewound Precision', 'AIC', 8.0),
    ('Variable Wirewound Precision', 'AIF', 12.0),
    ('Variable Wirewound Precision', 'AUC', 13.0),
    ('Variable Wirewound Precision', 'AUF', 18.0),
    ('Variable Wirewound Precision', 'ARW', 53.0),
    ('Variable Wirewound Precision', 'SF', 0.5),
    ('Variable Wirewound Precision', 'MF', 29.0),
    ('Variable Wirewound Precision', 'ML', 76.0),
    ('Variable Wirewound Precision', 'CL', 1400.0);

-- MIL-HDBK-217F 9.11, piE (RA,RK)
-- NA cells (not used in that environment) have no row
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Wirewound Semiprecision', 'GB', 1.0),
    ('Variable Wirewound Semiprecision', 'GF', 2.0),
    ('Variable Wirewound Semiprecision', 'GM', 16.0),
    ('Variable Wirewound Semiprecision', 'NS', 7.0),
    ('Variable Wirewound Semiprecision', 'NU', 28.0),
    ('Variable Wirewound Semiprecision', 'AIC', 8.0),
    ('Variable Wirewound Semiprecision', 'AIF', 12.0),
    ('Variable Wirewound Semiprecision', 'ARW', 38.0),
    ('Variable Wirewound Semiprecision', 'SF', 0.5);

-- MIL-HDBK-217F 9.12, piE (RP)
-- NA cells (not used in that environment) have no row
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Wirewound Power', 'GB', 1.0),
    ('Variable Wirewound Power', 'GF', 3.0),
    ('Variable Wirewound Power', 'GM', 16.0),
    ('Variable Wirewound Power', 'NS', 7.0),
    ('Variable Wirewound Power', 'NU', 28.0),
    ('Variable Wirewound Power', 'AIC', 8.0),
    ('Variable Wirewound Power', 'AIF', 12.0),
    ('Variable Wirewound Power', 'ARW', 38.0),
    ('Variable Wirewound Power', 'SF', 0.5);

-- MIL-HDBK-217F 9.13, piE (RJ,RJR)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Nonwirewound', 'GB', 1.0),
    ('Variable Nonwirewound', 'GF', 3.0),
    ('Variable Nonwirewound', 'GM', 14.0),
    ('Variable Nonwirewound', 'NS', 6.0),
    ('Variable Nonwirewound', 'NU', 24.0),
    ('Variable Nonwirewound', 'AIC', 5.0),
    ('Variable Nonwirewound', 'AIF', 7.0),
    ('Variable Nonwirewound', 'AUC', 12.0),
    ('Variable Nonwirewound', 'AUF', 18.0),
    ('Variable Nonwirewound', 'ARW', 39.0),
    ('Variable Nonwirewound', 'SF', 0.5),
    ('Variable Nonwirewound', 'MF', 22.0),
    ('Variable Nonwirewound', 'ML', 57.0),
    ('Variable Nonwirewound', 'CL', 1000.0);

-- MIL-HDBK-217F 9.14, piE (RV)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Composition', 'GB', 1.0),
    ('Variable Composition', 'GF', 2.0),
    ('Variable Composition', 'GM', 19.0),
    ('Variable Composition', 'NS', 8.0),
    ('Variable Composition', 'NU', 29.0),
    ('Variable Composition', 'AIC', 40.0),
    ('Variable Composition', 'AIF', 65.0),
    ('Variable Composition', 'AUC', 48.0),
    ('Variable Composition', 'AUF', 78.0),
    ('Variable Composition', 'ARW', 46.0),
    ('Variable Composition', 'SF', 0.5),
    ('Variable Composition', 'MF', 25.0),
    ('Variable Composition', 'ML', 66.0),
    ('Variable Composition', 'CL', 1200.0);

-- MIL-HDBK-217F 9.15, piE (RQ,RVC)
INSERT INTO PSM_RESISTORS (type, envir, PE) VALUES
    ('Variable Nonwirewound Film and Precision', 'GB', 1.0),
    ('Variable Nonwirewound Film and Precision', 'GF', 3.0),
    ('Variable Nonwirewound Film and Precision', 'GM', 14.0),
    ('Variable Nonwirewound Film and Precision', 'NS', 7.0),
    ('Variable Nonwirewound Film and Precision', 'NU', 24.0),
    ('Variable Nonwirewound Film and Precision', 'AIC', 6.0),
    ('Variable Nonwirewound Film and Precision', 'AIF', 12.0),
    ('Variable Nonwirewound Film and Precision', 'AUC', 20.0),
    ('Variable Nonwirewound Film and Precision', 'AUF', 30.0),
    ('Variable Nonwirewound Film and Precision', 'ARW', 39.0),
    ('Variable Nonwirewound Film and Precision', 'SF', 0.5),
    ('Variable Nonwirewound Film and Precision', 'MF', 22.0),
    ('Variable Nonwirewound Film and Precision', 'ML', 57.0),
    ('Variable Nonwirewound Film and Precision', 'CL', 1000.0);

-- MIL-HDBK-217F 10.1, piE (CP,CA)
-- corrected: CL 570 (one transcription has 670), confirmed by a second transcription
-- and by the parts count CA row
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Paper By-Pass', 'GB', 1.0),
    ('Fixed Paper By-Pass', 'GF', 2.0),
    ('Fixed Paper By-Pass', 'GM', 9.0),
    ('Fixed Paper By-Pass', 'NS', 5.0),
    ('Fixed Paper By-Pass', 'NU', 15.0),
    ('Fixed Paper By-Pass', 'AIC', 6.0),
    ('Fixed Paper By-Pass', 'AIF', 8.0),
    ('Fixed Paper By-Pass', 'AUC', 17.0),
    ('Fixed Paper By-Pass', 'AUF', 32.0),
    ('Fixed Paper By-Pass', 'ARW', 22.0),
    ('Fixed Paper By-Pass', 'SF', 0.5),
    ('Fixed Paper By-Pass', 'MF', 12.0),
    ('Fixed Paper By-Pass', 'ML', 32.0),
    ('Fixed Paper By-Pass', 'CL', 570.0);

-- MIL-HDBK-217F 10.2, piE (CZ,CZR)
-- one source: a second transcription has AUF 32, kept 28 because the parts count CZ row fits
-- it
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Paper Feed-Through', 'GB', 1.0),
    ('Fixed Paper Feed-Through', 'GF', 2.0),
    ('Fixed Paper Feed-Through', 'GM', 9.0),
    ('Fixed Paper Feed-Through', 'NS', 7.0),
    ('Fixed Paper Feed-Through', 'NU', 15.0),
    ('Fixed Paper Feed-Through', 'AIC', 6.0),
    ('Fixed Paper Feed-Through', 'AIF', 8.0),
    ('Fixed Paper Feed-Through', 'AUC', 17.0),
    ('Fixed Paper Feed-Through', 'AUF', 28.0),
    ('Fixed Paper Feed-Through', 'ARW', 22.0),
    ('Fixed Paper Feed-Through', 'SF', 0.5),
    ('Fixed Paper Feed-Through', 'MF', 12.0),
    ('Fixed Paper Feed-Through', 'ML', 32.0),
    ('Fixed Paper Feed-Through', 'CL', 570.0);

-- MIL-HDBK-217F 10.3, piE (CPV,CQ,CQR)
-- corrected: AIF 6 (one transcription has 5), confirmed by a second transcription
-- and by the parts count row
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Paper and Plastic Film', 'GB', 1.0),
    ('Fixed Paper and Plastic Film', 'GF', 2.0),
    ('Fixed Paper and Plastic Film', 'GM', 8.0),
    ('Fixed Paper and Plastic Film', 'NS', 5.0),
    ('Fixed Paper and Plastic Film', 'NU', 14.0),
    ('Fixed Paper and Plastic Film', 'AIC', 4.0),
    ('Fixed Paper and Plastic Film', 'AIF', 6.0),
    ('Fixed Paper and Plastic Film', 'AUC', 11.0),
    ('Fixed Paper and Plastic Film', 'AUF', 20.0),
    ('Fixed Paper and Plastic Film', 'ARW', 20.0),
    ('Fixed Paper and Plastic Film', 'SF', 0.5),
    ('Fixed Paper and Plastic Film', 'MF', 11.0),
    ('Fixed Paper and Plastic Film', 'ML', 29.0),
    ('Fixed Paper and Plastic Film', 'CL', 530.0);

-- MIL-HDBK-217F 10.4, piE (CH,CHR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Metallized Paper-Plastic and Plastic', 'GB', 1.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'GF', 2.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'GM', 8.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'NS', 5.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'NU', 14.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'AIC', 4.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'AIF', 6.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'AUC', 11.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'AUF', 20.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'ARW', 20.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'SF', 0.5),
    ('Fixed Metallized Paper-Plastic and Plastic', 'MF', 11.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'ML', 29.0),
    ('Fixed Metallized Paper-Plastic and Plastic', 'CL', 530.0);

-- MIL-HDBK-217F 10.5, piE (CFR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Plastic and Metallized Plastic', 'GB', 1.0),
    ('Fixed Plastic and Metallized Plastic', 'GF', 2.0),
    ('Fixed Plastic and Metallized Plastic', 'GM', 10.0),
    ('Fixed Plastic and Metallized Plastic', 'NS', 5.0),
    ('Fixed Plastic and Metallized Plastic', 'NU', 16.0),
    ('Fixed Plastic and Metallized Plastic', 'AIC', 6.0),
    ('Fixed Plastic and Metallized Plastic', 'AIF', 11.0),
    ('Fixed Plastic and Metallized Plastic', 'AUC', 18.0),
    ('Fixed Plastic and Metallized Plastic', 'AUF', 30.0),
    ('Fixed Plastic and Metallized Plastic', 'ARW', 23.0),
    ('Fixed Plastic and Metallized Plastic', 'SF', 0.5),
    ('Fixed Plastic and Metallized Plastic', 'MF', 13.0),
    ('Fixed Plastic and Metallized Plastic', 'ML', 34.0),
    ('Fixed Plastic and Metallized Plastic', 'CL', 610.0);

-- MIL-HDBK-217F 10.6, piE (CRH)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Super-Metallized Plastic', 'GB', 1.0),
    ('Fixed Super-Metallized Plastic', 'GF', 4.0),
    ('Fixed Super-Metallized Plastic', 'GM', 8.0),
    ('Fixed Super-Metallized Plastic', 'NS', 5.0),
    ('Fixed Super-Metallized Plastic', 'NU', 14.0),
    ('Fixed Super-Metallized Plastic', 'AIC', 4.0),
    ('Fixed Super-Metallized Plastic', 'AIF', 6.0),
    ('Fixed Super-Metallized Plastic', 'AUC', 13.0),
    ('Fixed Super-Metallized Plastic', 'AUF', 20.0),
    ('Fixed Super-Metallized Plastic', 'ARW', 20.0),
    ('Fixed Super-Metallized Plastic', 'SF', 0.5),
    ('Fixed Super-Metallized Plastic', 'MF', 11.0),
    ('Fixed Super-Metallized Plastic', 'ML', 29.0),
    ('Fixed Super-Metallized Plastic', 'CL', 530.0);

-- MIL-HDBK-217F 10.7, piE (CM,CMR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Mica', 'GB', 1.0),
    ('Fixed Mica', 'GF', 2.0),
    ('Fixed Mica', 'GM', 10.0),
    ('Fixed Mica', 'NS', 6.0),
    ('Fixed Mica', 'NU', 16.0),
    ('Fixed Mica', 'AIC', 5.0),
    ('Fixed Mica', 'AIF', 7.0),
    ('Fixed Mica', 'AUC', 22.0),
    ('Fixed Mica', 'AUF', 28.0),
    ('Fixed Mica', 'ARW', 23.0),
    ('Fixed Mica', 'SF', 0.5),
    ('Fixed Mica', 'MF', 13.0),
    ('Fixed Mica', 'ML', 34.0),
    ('Fixed Mica', 'CL', 610.0);

-- MIL-HDBK-217F 10.8, piE (CB)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Mica Button', 'GB', 1.0),
    ('Fixed Mica Button', 'GF', 2.0),
    ('Fixed Mica Button', 'GM', 10.0),
    ('Fixed Mica Button', 'NS', 5.0),
    ('Fixed Mica Button', 'NU', 16.0),
    ('Fixed Mica Button', 'AIC', 5.0),
    ('Fixed Mica Button', 'AIF', 7.0),
    ('Fixed Mica Button', 'AUC', 22.0),
    ('Fixed Mica Button', 'AUF', 28.0),
    ('Fixed Mica Button', 'ARW', 23.0),
    ('Fixed Mica Button', 'SF', 0.5),
    ('Fixed Mica Button', 'MF', 13.0),
    ('Fixed Mica Button', 'ML', 34.0),
    ('Fixed Mica Button', 'CL', 610.0);

-- MIL-HDBK-217F 10.9, piE (CY,CYR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Glass', 'GB', 1.0),
    ('Fixed Glass', 'GF', 2.0),
    ('Fixed Glass', 'GM', 10.0),
    ('Fixed Glass', 'NS', 6.0),
    ('Fixed Glass', 'NU', 16.0),
    ('Fixed Glass', 'AIC', 5.0),
    ('Fixed Glass', 'AIF', 7.0),
    ('Fixed Glass', 'AUC', 22.0),
    ('Fixed Glass', 'AUF', 28.0),
    ('Fixed Glass', 'ARW', 23.0),
    ('Fixed Glass', 'SF', 0.5),
    ('Fixed Glass', 'MF', 13.0),
    ('Fixed Glass', 'ML', 34.0),
    ('Fixed Glass', 'CL', 610.0);

-- MIL-HDBK-217F 10.10, piE (CK,CKR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Ceramic General Purpose', 'GB', 1.0),
    ('Fixed Ceramic General Purpose', 'GF', 2.0),
    ('Fixed Ceramic General Purpose', 'GM', 9.0),
    ('Fixed Ceramic General Purpose', 'NS', 5.0),
    ('Fixed Ceramic General Purpose', 'NU', 15.0),
    ('Fixed Ceramic General Purpose', 'AIC', 4.0),
    ('Fixed Ceramic General Purpose', 'AIF', 4.0),
    ('Fixed Ceramic General Purpose', 'AUC', 8.0),
    ('Fixed Ceramic General Purpose', 'AUF', 12.0),
    ('Fixed Ceramic General Purpose', 'ARW', 20.0),
    ('Fixed Ceramic General Purpose', 'SF', 0.4),
    ('Fixed Ceramic General Purpose', 'MF', 13.0),
    ('Fixed Ceramic General Purpose', 'ML', 34.0),
    ('Fixed Ceramic General Purpose', 'CL', 610.0);

-- MIL-HDBK-217F 10.11, piE (CC,CCR,CDR)
-- one source: a second transcription gives the mica/glass list here, kept these values
-- because the parts count CC/CDR row is a constant multiple of them
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Ceramic Temperature Compensating and Chip', 'GB', 1.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'GF', 2.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'GM', 10.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'NS', 5.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'NU', 17.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'AIC', 4.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'AIF', 8.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'AUC', 16.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'AUF', 35.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'ARW', 24.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'SF', 0.5),
    ('Fixed Ceramic Temperature Compensating and Chip', 'MF', 13.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'ML', 34.0),
    ('Fixed Ceramic Temperature Compensating and Chip', 'CL', 610.0);

-- MIL-HDBK-217F 10.12, piE (CSR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Electrolytic Tantalum Solid', 'GB', 1.0),
    ('Fixed Electrolytic Tantalum Solid', 'GF', 2.0),
    ('Fixed Electrolytic Tantalum Solid', 'GM', 8.0),
    ('Fixed Electrolytic Tantalum Solid', 'NS', 5.0),
    ('Fixed Electrolytic Tantalum Solid', 'NU', 14.0),
    ('Fixed Electrolytic Tantalum Solid', 'AIC', 4.0),
    ('Fixed Electrolytic Tantalum Solid', 'AIF', 5.0),
    ('Fixed Electrolytic Tantalum Solid', 'AUC', 12.0),
    ('Fixed Electrolytic Tantalum Solid', 'AUF', 20.0),
    ('Fixed Electrolytic Tantalum Solid', 'ARW', 24.0),
    ('Fixed Electrolytic Tantalum Solid', 'SF', 0.4),
    ('Fixed Electrolytic Tantalum Solid', 'MF', 11.0),
    ('Fixed Electrolytic Tantalum Solid', 'ML', 29.0),
    ('Fixed Electrolytic Tantalum Solid', 'CL', 530.0);

-- MIL-HDBK-217F 10.13, piE (CL,CLR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Electrolytic Tantalum Non-Solid', 'GB', 1.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'GF', 2.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'GM', 10.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'NS', 6.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'NU', 16.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'AIC', 4.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'AIF', 8.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'AUC', 14.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'AUF', 30.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'ARW', 23.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'SF', 0.5),
    ('Fixed Electrolytic Tantalum Non-Solid', 'MF', 13.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'ML', 34.0),
    ('Fixed Electrolytic Tantalum Non-Solid', 'CL', 610.0);

-- MIL-HDBK-217F 10.14, piE (CU,CUR)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Electrolytic Aluminum', 'GB', 1.0),
    ('Fixed Electrolytic Aluminum', 'GF', 2.0),
    ('Fixed Electrolytic Aluminum', 'GM', 12.0),
    ('Fixed Electrolytic Aluminum', 'NS', 6.0),
    ('Fixed Electrolytic Aluminum', 'NU', 17.0),
    ('Fixed Electrolytic Aluminum', 'AIC', 10.0),
    ('Fixed Electrolytic Aluminum', 'AIF', 12.0),
    ('Fixed Electrolytic Aluminum', 'AUC', 28.0),
    ('Fixed Electrolytic Aluminum', 'AUF', 35.0),
    ('Fixed Electrolytic Aluminum', 'ARW', 27.0),
    ('Fixed Electrolytic Aluminum', 'SF', 0.5),
    ('Fixed Electrolytic Aluminum', 'MF', 14.0),
    ('Fixed Electrolytic Aluminum', 'ML', 38.0),
    ('Fixed Electrolytic Aluminum', 'CL', 690.0);

-- MIL-HDBK-217F 10.15, piE (CE)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Fixed Electrolytic (Dry) Aluminum', 'GB', 1.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'GF', 2.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'GM', 12.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'NS', 6.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'NU', 17.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'AIC', 10.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'AIF', 12.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'AUC', 28.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'AUF', 35.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'ARW', 27.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'SF', 0.5),
    ('Fixed Electrolytic (Dry) Aluminum', 'MF', 14.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'ML', 38.0),
    ('Fixed Electrolytic (Dry) Aluminum', 'CL', 690.0);

-- MIL-HDBK-217F 10.16, piE (CV)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Variable Ceramic', 'GB', 1.0),
    ('Variable Ceramic', 'GF', 3.0),
    ('Variable Ceramic', 'GM', 13.0),
    ('Variable Ceramic', 'NS', 8.0),
    ('Variable Ceramic', 'NU', 24.0),
    ('Variable Ceramic', 'AIC', 6.0),
    ('Variable Ceramic', 'AIF', 10.0),
    ('Variable Ceramic', 'AUC', 37.0),
    ('Variable Ceramic', 'AUF', 70.0),
    ('Variable Ceramic', 'ARW', 36.0),
    ('Variable Ceramic', 'SF', 0.4),
    ('Variable Ceramic', 'MF', 20.0),
    ('Variable Ceramic', 'ML', 52.0),
    ('Variable Ceramic', 'CL', 950.0);

-- MIL-HDBK-217F 10.17, piE (PC)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Variable Piston Type', 'GB', 1.0),
    ('Variable Piston Type', 'GF', 3.0),
    ('Variable Piston Type', 'GM', 12.0),
    ('Variable Piston Type', 'NS', 7.0),
    ('Variable Piston Type', 'NU', 18.0),
    ('Variable Piston Type', 'AIC', 3.0),
    ('Variable Piston Type', 'AIF', 4.0),
    ('Variable Piston Type', 'AUC', 20.0),
    ('Variable Piston Type', 'AUF', 30.0),
    ('Variable Piston Type', 'ARW', 32.0),
    ('Variable Piston Type', 'SF', 0.5),
    ('Variable Piston Type', 'MF', 18.0),
    ('Variable Piston Type', 'ML', 46.0),
    ('Variable Piston Type', 'CL', 830.0);

-- MIL-HDBK-217F 10.18, piE (CT)
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Variable Air Trimmer', 'GB', 1.0),
    ('Variable Air Trimmer', 'GF', 3.0),
    ('Variable Air Trimmer', 'GM', 13.0),
    ('Variable Air Trimmer', 'NS', 8.0),
    ('Variable Air Trimmer', 'NU', 24.0),
    ('Variable Air Trimmer', 'AIC', 6.0),
    ('Variable Air Trimmer', 'AIF', 10.0),
    ('Variable Air Trimmer', 'AUC', 37.0),
    ('Variable Air Trimmer', 'AUF', 70.0),
    ('Variable Air Trimmer', 'ARW', 36.0),
    ('Variable Air Trimmer', 'SF', 0.5),
    ('Variable Air Trimmer', 'MF', 20.0),
    ('Variable Air Trimmer', 'ML', 52.0),
    ('Variable Air Trimmer', 'CL', 950.0);

-- MIL-HDBK-217F 10.19, piE (CG)
-- NA cells (not used in that environment) have no row
-- one source: a second transcription has AUF 180, kept 108 because the parts count CG row fits
-- it
INSERT INTO PSM_CAPACITORS (type, envir, PE) VALUES
    ('Variable and Fixed Gas or Vacuum', 'GB', 1.0),
    ('Variable and Fixed Gas or Vacuum', 'GF', 3.0),
    ('Variable and Fixed Gas or Vacuum', 'GM', 14.0),
    ('Variable and Fixed Gas or Vacuum', 'NS', 8.0),
    ('Variable and Fixed Gas or Vacuum', 'NU', 27.0),
    ('Variable and Fixed Gas or Vacuum', 'AIC', 10.0),
    ('Variable and Fixed Gas or Vacuum', 'AIF', 18.0),
    ('Variable and Fixed Gas or Vacuum', 'AUC', 70.0),
    ('Variable and Fixed Gas or Vacuum', 'AUF', 108.0),
    ('Variable and Fixed Gas or Vacuum', 'ARW', 40.0),
    ('Variable and Fixed Gas or Vacuum', 'SF', 0.5);

-- MIL-HDBK-217F 6.2, piE
INSERT INTO PSM_D (type, envir, PE) VALUES
    ('High Frequency (Microwave, RF)', 'GB', 1.0),
    ('High Frequency (Microwave, RF)', 'GF', 2.0),
    ('High Frequency (Microwave, RF)', 'GM', 5.0),
    ('High Frequency (Microwave, RF)', 'NS', 4.0),
    ('High Frequency (Microwave, RF)', 'NU', 11.0),
    ('High Frequency (Microwave, RF)', 'AIC', 4.0),
    ('High Frequency (Microwave, RF)', 'AIF', 5.0),
    ('High Frequency (Microwave, RF)', 'AUC', 7.0),
    ('High Frequency (Microwave, RF)', 'AUF', 12.0),
    ('High Frequency (Microwave, RF)', 'ARW', 16.0),
    ('High Frequency (Microwave, RF)', 'SF', 0.5),
    ('High Frequency (Microwave, RF)', 'MF', 9.0),
    ('High Frequency (Microwave, RF)', 'ML', 24.0),
    ('High Frequency (Microwave, RF)', 'CL', 250.0);

-- MIL-HDBK-217F 6.1, piE
INSERT INTO PSM_D (type, envir, PE) VALUES
    ('Low Frequency', 'GB', 1.0),
    ('Low Frequency', 'GF', 6.0),
    ('Low Frequency', 'GM', 9.0),
    ('Low Frequency', 'NS', 9.0),
    ('Low Frequency', 'NU', 19.0),
    ('Low Frequency', 'AIC', 13.0),
    ('Low Frequency', 'AIF', 29.0),
    ('Low Frequency', 'AUC', 20.0),
    ('Low Frequency', 'AUF', 43.0),
    ('Low Frequency', 'ARW', 24.0),
    ('Low Frequency', 'SF', 0.5),
    ('Low Frequency', 'MF', 14.0),
    ('Low Frequency', 'ML', 32.0),
    ('Low Frequency', 'CL', 320.0);

-- MIL-HDBK-217F 6.3, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'GB', 1.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'GF', 6.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'GM', 9.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'NS', 9.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'NU', 19.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'AIC', 13.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'AIF', 29.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'AUC', 20.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'AUF', 43.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'ARW', 24.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'SF', 0.5),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'MF', 14.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'ML', 32.0),
    ('Transistors, Low frequency, Bipolar -NPN and PNP', 'CL', 320.0);

-- MIL-HDBK-217F 6.4, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'GB', 1.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'GF', 6.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'GM', 9.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'NS', 9.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'NU', 19.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'AIC', 13.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'AIF', 29.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'AUC', 20.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'AUF', 43.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'ARW', 24.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'SF', 0.5),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'MF', 14.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'ML', 32.0),
    ('Transistors, Low Frequency, SI FET -MOSFET/JFET', 'CL', 320.0);

-- MIL-HDBK-217F 6.5, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, Unijunction', 'GB', 1.0),
    ('Transistors, Unijunction', 'GF', 6.0),
    ('Transistors, Unijunction', 'GM', 9.0),
    ('Transistors, Unijunction', 'NS', 9.0),
    ('Transistors, Unijunction', 'NU', 19.0),
    ('Transistors, Unijunction', 'AIC', 13.0),
    ('Transistors, Unijunction', 'AIF', 29.0),
    ('Transistors, Unijunction', 'AUC', 20.0),
    ('Transistors, Unijunction', 'AUF', 43.0),
    ('Transistors, Unijunction', 'ARW', 24.0),
    ('Transistors, Unijunction', 'SF', 0.5),
    ('Transistors, Unijunction', 'MF', 14.0),
    ('Transistors, Unijunction', 'ML', 32.0),
    ('Transistors, Unijunction', 'CL', 320.0);

-- MIL-HDBK-217F 6.6, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, Low Noise, High Frequene, Bipolar', 'GB', 1.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'GF', 2.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'GM', 5.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'NS', 4.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'NU', 11.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'AIC', 4.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'AIF', 5.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'AUC', 7.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'AUF', 12.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'ARW', 16.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'SF', 0.5),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'MF', 9.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'ML', 24.0),
    ('Transistors, Low Noise, High Frequene, Bipolar', 'CL', 250.0);

-- MIL-HDBK-217F 6.7, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, High Power, High Frequency, Bipolar', 'GB', 1.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'GF', 2.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'GM', 5.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'NS', 4.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'NU', 11.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'AIC', 4.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'AIF', 5.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'AUC', 7.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'AUF', 12.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'ARW', 16.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'SF', 0.5),
    ('Transistors, High Power, High Frequency, Bipolar', 'MF', 9.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'ML', 24.0),
    ('Transistors, High Power, High Frequency, Bipolar', 'CL', 250.0);

-- MIL-HDBK-217F 6.8, piE, page 6-15 (Notice 1)
-- read from the page: MF 9.0 (was 7.5, the value of the base-document page that Notice 1
-- superseded); the two 6.8 parts count rows of page A-5 recompute with it
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, High Frequency, GaAs FET', 'GB', 1.0),
    ('Transistors, High Frequency, GaAs FET', 'GF', 2.0),
    ('Transistors, High Frequency, GaAs FET', 'GM', 5.0),
    ('Transistors, High Frequency, GaAs FET', 'NS', 4.0),
    ('Transistors, High Frequency, GaAs FET', 'NU', 11.0),
    ('Transistors, High Frequency, GaAs FET', 'AIC', 4.0),
    ('Transistors, High Frequency, GaAs FET', 'AIF', 5.0),
    ('Transistors, High Frequency, GaAs FET', 'AUC', 7.0),
    ('Transistors, High Frequency, GaAs FET', 'AUF', 12.0),
    ('Transistors, High Frequency, GaAs FET', 'ARW', 16.0),
    ('Transistors, High Frequency, GaAs FET', 'SF', 0.5),
    ('Transistors, High Frequency, GaAs FET', 'MF', 9.0),
    ('Transistors, High Frequency, GaAs FET', 'ML', 24.0),
    ('Transistors, High Frequency, GaAs FET', 'CL', 250.0);

-- MIL-HDBK-217F 6.9, piE
INSERT INTO tr_PSM_PE (type_tr, envir, pe) VALUES
    ('Transistors, High frequency, Si FET', 'GB', 1.0),
    ('Transistors, High frequency, Si FET', 'GF', 2.0),
    ('Transistors, High frequency, Si FET', 'GM', 5.0),
    ('Transistors, High frequency, Si FET', 'NS', 4.0),
    ('Transistors, High frequency, Si FET', 'NU', 11.0),
    ('Transistors, High frequency, Si FET', 'AIC', 4.0),
    ('Transistors, High frequency, Si FET', 'AIF', 5.0),
    ('Transistors, High frequency, Si FET', 'AUC', 7.0),
    ('Transistors, High frequency, Si FET', 'AUF', 12.0),
    ('Transistors, High frequency, Si FET', 'ARW', 16.0),
    ('Transistors, High frequency, Si FET', 'SF', 0.5),
    ('Transistors, High frequency, Si FET', 'MF', 9.0),
    ('Transistors, High frequency, Si FET', 'ML', 24.0),
    ('Transistors, High frequency, Si FET', 'CL', 250.0);

-- MIL-HDBK-217F 5.10, piE, the same list for every microcircuit model
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'GB', 0.5),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'GF', 2.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'GM', 4.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'NS', 4.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'NU', 6.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'AIC', 4.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'AIF', 5.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'AUC', 5.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'AUF', 8.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'ARW', 8.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'SF', 0.5),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'MF', 5.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'ML', 12.0),
    ('Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('PLA and PAL', 'GB', 0.5),
    ('PLA and PAL', 'GF', 2.0),
    ('PLA and PAL', 'GM', 4.0),
    ('PLA and PAL', 'NS', 4.0),
    ('PLA and PAL', 'NU', 6.0),
    ('PLA and PAL', 'AIC', 4.0),
    ('PLA and PAL', 'AIF', 5.0),
    ('PLA and PAL', 'AUC', 5.0),
    ('PLA and PAL', 'AUF', 8.0),
    ('PLA and PAL', 'ARW', 8.0),
    ('PLA and PAL', 'SF', 0.5),
    ('PLA and PAL', 'MF', 5.0),
    ('PLA and PAL', 'ML', 12.0),
    ('PLA and PAL', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('Microprocessors', 'GB', 0.5),
    ('Microprocessors', 'GF', 2.0),
    ('Microprocessors', 'GM', 4.0),
    ('Microprocessors', 'NS', 4.0),
    ('Microprocessors', 'NU', 6.0),
    ('Microprocessors', 'AIC', 4.0),
    ('Microprocessors', 'AIF', 5.0),
    ('Microprocessors', 'AUC', 5.0),
    ('Microprocessors', 'AUF', 8.0),
    ('Microprocessors', 'ARW', 8.0),
    ('Microprocessors', 'SF', 0.5),
    ('Microprocessors', 'MF', 5.0),
    ('Microprocessors', 'ML', 12.0),
    ('Microprocessors', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('GaAs MMIC and Digital Devices', 'GB', 0.5),
    ('GaAs MMIC and Digital Devices', 'GF', 2.0),
    ('GaAs MMIC and Digital Devices', 'GM', 4.0),
    ('GaAs MMIC and Digital Devices', 'NS', 4.0),
    ('GaAs MMIC and Digital Devices', 'NU', 6.0),
    ('GaAs MMIC and Digital Devices', 'AIC', 4.0),
    ('GaAs MMIC and Digital Devices', 'AIF', 5.0),
    ('GaAs MMIC and Digital Devices', 'AUC', 5.0),
    ('GaAs MMIC and Digital Devices', 'AUF', 8.0),
    ('GaAs MMIC and Digital Devices', 'ARW', 8.0),
    ('GaAs MMIC and Digital Devices', 'SF', 0.5),
    ('GaAs MMIC and Digital Devices', 'MF', 5.0),
    ('GaAs MMIC and Digital Devices', 'ML', 12.0),
    ('GaAs MMIC and Digital Devices', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'GB', 0.5),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'GF', 2.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'GM', 4.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'NS', 4.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'NU', 6.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'AIC', 4.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'AIF', 5.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'AUC', 5.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'AUF', 8.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'ARW', 8.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'SF', 0.5),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'MF', 5.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'ML', 12.0),
    ('VHSIC/VHSIC-LIKE and VLSI CMOS', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('Flash, NMOS and EEPROM-FLOTOX', 'GB', 0.5),
    ('Flash, NMOS and EEPROM-FLOTOX', 'GF', 2.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'GM', 4.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'NS', 4.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'NU', 6.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'AIC', 4.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'AIF', 5.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'AUC', 5.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'AUF', 8.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'ARW', 8.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'SF', 0.5),
    ('Flash, NMOS and EEPROM-FLOTOX', 'MF', 5.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'ML', 12.0),
    ('Flash, NMOS and EEPROM-FLOTOX', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'GB', 0.5),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'GF', 2.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'GM', 4.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'NS', 4.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'NU', 6.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'AIC', 4.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'AIF', 5.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'AUC', 5.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'AUF', 8.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'ARW', 8.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'SF', 0.5),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'MF', 5.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'ML', 12.0),
    ('Flash, NMOS and EEPROM-Textured Polysilicon type', 'CL', 220.0);

-- MIL-HDBK-217F 5.10, piE
INSERT INTO PE_micro (type, envir, PE) VALUES
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'GB', 0.5),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'GF', 2.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'GM', 4.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'NS', 4.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'NU', 6.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'AIC', 4.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'AIF', 5.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'AUC', 5.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'AUF', 8.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'ARW', 8.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'SF', 0.5),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'MF', 5.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'ML', 12.0),
    ('ROM, PROM, UVEPROM, SRAM and DRAM', 'CL', 220.0);
