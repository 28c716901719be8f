-- Rows of the reference tables: microcircuit and hybrid part stress factors (MIL-HDBK-217F section 5).
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 5.10, piQ
INSERT INTO Qmicro (quality, pq) VALUES
    ('Class S', 0.25),
    ('Class B', 1.0),
    ('Class B-1', 2.0);

-- MIL-HDBK-217F 5.1, C1, gate/logic arrays (digital and linear)
INSERT INTO C1_1 (t, c1) VALUES
    ('Bipolar Digital 1-100 gates', 0.0025),
    ('Bipolar Digital 101-1,000 gates', 0.005),
    ('Bipolar Digital 1,001-3,000 gates', 0.01),
    ('Bipolar Digital 3,001-10,000 gates', 0.02),
    ('Bipolar Digital 10,001-30,000 gates', 0.04),
    ('Bipolar Digital 30,001-60,000 gates', 0.08),
    ('Bipolar Linear 1-100 transistors', 0.01),
    ('Bipolar Linear 101-300 transistors', 0.02),
    ('Bipolar Linear 301-1,000 transistors', 0.04),
    ('Bipolar Linear 1,001-10,000 transistors', 0.06),
    ('MOS Digital 1-100 gates', 0.01),
    ('MOS Digital 101-1,000 gates', 0.02),
    ('MOS Digital 1,001-3,000 gates', 0.04),
    ('MOS Digital 3,001-10,000 gates', 0.08),
    ('MOS Digital 10,001-30,000 gates', 0.16),
    ('MOS Digital 30,001-60,000 gates', 0.29),
    ('MOS Linear 1-100 transistors', 0.01),
    ('MOS Linear 101-300 transistors', 0.02),
    ('MOS Linear 301-1,000 transistors', 0.04),
    ('MOS Linear 1,001-10,000 transistors', 0.06);

-- MIL-HDBK-217F 5.1, C1, PLA/PAL, page 5-3 (Notice 1)
-- read from the page: the second MOS range is "501 to 2,000" gates (was "501-1,000", which
-- left 1,001-2,000 gates out); the seven values as on the page
INSERT INTO C1_2 (t, c1) VALUES
    ('Bipolar up to 200 gates', 0.01),
    ('Bipolar 201-1,000 gates', 0.021),
    ('Bipolar 1,001-5,000 gates', 0.042),
    ('MOS up to 500 gates', 0.00085),
    ('MOS 501-2,000 gates', 0.0017),
    ('MOS 2,001-5,000 gates', 0.0034),
    ('MOS 5,001-20,000 gates', 0.0068);

-- MIL-HDBK-217F 5.1, C1, microprocessors, page 5-3 (Notice 1)
-- the table stops at 32 bits, as on the page (a 64-bit row of one transcription is not there)
INSERT INTO C1_4 (t, c1) VALUES
    ('Bipolar up to 8 bits', 0.06),
    ('Bipolar up to 16 bits', 0.12),
    ('Bipolar up to 32 bits', 0.24),
    ('MOS up to 8 bits', 0.14),
    ('MOS up to 16 bits', 0.28),
    ('MOS up to 32 bits', 0.56);

-- MIL-HDBK-217F 5.2, C1, memories (memory type and size in bits)
INSERT INTO C1_ROM (tip, c1) VALUES
    ('MOS ROM up to 16K', 0.00065),
    ('MOS ROM 16K < B <= 64K', 0.0013),
    ('MOS ROM 64K < B <= 256K', 0.0026),
    ('MOS ROM 256K < B <= 1M', 0.0052),
    ('MOS PROM, UVEPROM, EEPROM, EAPROM up to 16K', 0.00085),
    ('MOS PROM, UVEPROM, EEPROM, EAPROM 16K < B <= 64K', 0.0017),
    ('MOS PROM, UVEPROM, EEPROM, EAPROM 64K < B <= 256K', 0.0034),
    ('MOS PROM, UVEPROM, EEPROM, EAPROM 256K < B <= 1M', 0.0068),
    ('MOS DRAM up to 16K', 0.0013),
    ('MOS DRAM 16K < B <= 64K', 0.0025),
    ('MOS DRAM 64K < B <= 256K', 0.005),
    ('MOS DRAM 256K < B <= 1M', 0.01),
    ('MOS and BiMOS SRAM up to 16K', 0.0078),
    ('MOS and BiMOS SRAM 16K < B <= 64K', 0.016),
    ('MOS and BiMOS SRAM 64K < B <= 256K', 0.031),
    ('MOS and BiMOS SRAM 256K < B <= 1M', 0.062),
    ('Bipolar ROM, PROM up to 16K', 0.0094),
    ('Bipolar ROM, PROM 16K < B <= 64K', 0.019),
    ('Bipolar ROM, PROM 64K < B <= 256K', 0.038),
    ('Bipolar ROM, PROM 256K < B <= 1M', 0.075),
    ('Bipolar SRAM up to 16K', 0.0052),
    ('Bipolar SRAM 16K < B <= 64K', 0.011),
    ('Bipolar SRAM 64K < B <= 256K', 0.021),
    ('Bipolar SRAM 256K < B <= 1M', 0.042);

-- MIL-HDBK-217F 5.2, C1, MOS PROM, UVEPROM, EEPROM, EAPROM column, by size in bits
INSERT INTO C1_EEPROM (mem_size, c1) VALUES
    ('up to 16K', 0.00085),
    ('16K < B <= 64K', 0.0017),
    ('64K < B <= 256K', 0.0034),
    ('256K < B <= 1M', 0.0068);

-- MIL-HDBK-217F 5.4, C1, GaAs MMIC and digital devices
INSERT INTO C1_5 (t, c1) VALUES
    ('MMIC 1-100 active elements', 4.5),
    ('MMIC 101-1,000 active elements', 7.2),
    ('Digital 1-1,000 active elements', 25.0),
    ('Digital 1,001-10,000 active elements', 51.0);

-- MIL-HDBK-217F 5.4, piA, page 5-8 (reprinted in Notice 1)
-- as on the page
INSERT INTO Ga_pa (appl, pa) VALUES
    ('MMIC low noise and low power (<= 100 mW)', 1.0),
    ('MMIC driver and high power (> 100 mW)', 3.0),
    ('MMIC unknown', 3.0),
    ('Digital, all', 1.0);

-- MIL-HDBK-217F 5.2, piECC
INSERT INTO ECC_EEPROM (ecc, pECC) VALUES
    ('No on-chip ECC', 1.0),
    ('On-chip Hamming code', 0.72),
    ('Two-needs-one redundant cell approach', 0.68);

-- MIL-HDBK-217F 5.2, A1 of textured-polysilicon EEPROMs by total programming cycles
-- as on page 5-4 (Notice 1), which prints 200K < C <= 400K as one row
INSERT INTO A1_EEPROM_P (text, hcyc) VALUES
    ('up to 100', 0.0097),
    ('100 < C <= 200', 0.014),
    ('200 < C <= 500', 0.023),
    ('500 < C <= 1K', 0.033),
    ('1K < C <= 3K', 0.061),
    ('3K < C <= 7K', 0.14),
    ('7K < C <= 15K', 0.3),
    ('15K < C <= 20K', 0.3),
    ('20K < C <= 30K', 0.3),
    ('30K < C <= 100K', 0.3),
    ('100K < C <= 200K', 0.3),
    ('200K < C <= 400K', 0.3),
    ('400K < C <= 500K', 0.3);

-- MIL-HDBK-217F 5.2, A2 of textured-polysilicon EEPROMs by total programming cycles
-- A2 is 0 up to 300K cycles
INSERT INTO A2_EEPROM_P (TEXTP, a2) VALUES
    ('C <= 300K', 0.0),
    ('300K < C <= 400K', 1.1),
    ('400K < C <= 500K', 2.3);

-- MIL-HDBK-217F 5.3, lambda_BD die base failure rate by part type, page 5-7 (Notice 1)
-- as on the page
INSERT INTO M6_BD (ptype, hbd) VALUES
    ('Logic and custom', 0.16),
    ('Gate array', 0.24);

-- MIL-HDBK-217F 5.3, piMFG manufacturing process correction factor, page 5-7 (Notice 1)
-- as on the page
INSERT INTO M6_MFG (mpro, mfg) VALUES
    ('QML or QPL', 0.55),
    ('Non-QML or non-QPL', 2.0);

-- MIL-HDBK-217F 5.3, piPT package type correction factor (package, hermeticity), page 5-7
-- (Notice 1): as on the page
INSERT INTO M6_PT (packt, pt) VALUES
    ('DIP, hermetic', 1.0),
    ('DIP, nonhermetic', 1.3),
    ('Pin grid array, hermetic', 2.2),
    ('Pin grid array, nonhermetic', 2.9),
    ('Chip carrier (surface mount), hermetic', 4.7),
    ('Chip carrier (surface mount), nonhermetic', 6.1);

-- MIL-HDBK-217F 5.3, lambda_EOS by ESD susceptibility (volts), page 5-7 (Notice 1)
-- the five values the page prints (the 5.3 formula at the lower bound of each range)
INSERT INTO M6_EOS (Vth, eos) VALUES
    ('0-1000', 0.065),
    ('>1000-2000', 0.053),
    ('>2000-4000', 0.044),
    ('>4000-16000', 0.029),
    ('>16000', 0.0027);

-- MIL-HDBK-217F 5.5, piF circuit function factor of hybrids
INSERT INTO CFF (ct, pf) VALUES
    ('Digital', 1.0),
    ('Video, 10 MHz < f < 1 GHz', 1.2),
    ('Microwave, f > 1 GHz', 2.6),
    ('Linear, f < 10 MHz', 5.8),
    ('Power', 21);

-- MIL-HDBK-217F 5.10, piE, used by the hybrid model of 5.5 inside (1 + 0.2 piE)
INSERT INTO PE_HYB (envir, pe) VALUES
    ('GB', 0.5),
    ('GF', 2.0),
    ('GM', 4.0),
    ('NS', 4.0),
    ('NU', 6.0),
    ('AIC', 4.0),
    ('AIF', 5.0),
    ('AUC', 5.0),
    ('AUF', 8.0),
    ('ARW', 8.0),
    ('SF', 0.5),
    ('MF', 5.0),
    ('ML', 12.0),
    ('CL', 220.0);
