-- Rows of the reference tables: capacitor part stress factors (MIL-HDBK-217F section 10).
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 10.1, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_1 (quality, pq) VALUES
    ('MIL-SPEC', 3.0),
    ('Lower', 7.0);

-- MIL-HDBK-217F 10.2, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_2 (quality, pq) VALUES
    ('M', 1.0),
    ('MIL-SPEC (MIL-C-11693, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.3, piQ
-- one source: level L = 3.0 here, other sections give 1.5
INSERT INTO CPQ_3 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 3.0),
    ('MIL-SPEC (MIL-C-19978, non-ER)', 10.0),
    ('Lower', 30.0);

-- MIL-HDBK-217F 10.4, piQ
-- one source: level L = 3.0 here, other sections give 1.5
INSERT INTO CPQ_4 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 3.0),
    ('MIL-SPEC (MIL-C-18312, non-ER)', 7.0),
    ('Lower', 20.0);

-- MIL-HDBK-217F 10.5 and 10.6, piQ. The sections differ only in level S (10.5 CFR 0.03, 10.6
-- CRH 0.02), so S has one row per style, in section order
-- one source for both tables
INSERT INTO CPQ_56 (quality, pq) VALUES
    ('S (CFR)', 0.03),
    ('S (CRH)', 0.02),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.7, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_7 (quality, pq) VALUES
    ('T', 0.01),
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 1.5),
    ('MIL-SPEC (MIL-C-5, non-ER, dipped)', 3.0),
    ('MIL-SPEC (MIL-C-5, non-ER, molded)', 6.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 10.8, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_8 (quality, pq) VALUES
    ('MIL-SPEC (MIL-C-10950)', 5.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 10.9 and 10.10, piQ (equal values, the MIL-SPEC row without the MIL number of
-- either section)
-- one source: level L = 3.0 here, other sections give 1.5
INSERT INTO CPQ_910 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 3.0),
    ('MIL-SPEC (non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.11, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_11_13 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-C-20, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.12, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_12 (quality, pq) VALUES
    ('D', 0.001),
    ('C', 0.01),
    ('S', 0.03),
    ('B', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 1.5),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.13, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_13 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('L', 1.5),
    ('MIL-SPEC (MIL-C-3965, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.14, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_14 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-C-39018, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.15 and 10.17, piQ (equal in both sections)
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_15_17 (quality, pq) VALUES
    ('MIL-SPEC', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 10.16, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_16 (quality, pq) VALUES
    ('MIL-SPEC', 4.0),
    ('Lower', 20.0);

-- MIL-HDBK-217F 10.18, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_18 (quality, pq) VALUES
    ('MIL-SPEC', 5.0),
    ('Lower', 20.0);

-- MIL-HDBK-217F 10.19, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CPQ_19 (quality, pq) VALUES
    ('MIL-SPEC', 3.0),
    ('Lower', 20.0);

-- MIL-HDBK-217F 10.12, piSR by circuit resistance (ohm per volt)
-- read from page A-15 (its CSR default: 0.6 ohm/volt, piSR = .13), with which the CSR parts
-- count row of page A-8 recomputes cell for cell: the table is 0.066 ... 0.33 (was ten times
-- that, 0.66 ... 3.3, which gives ten times every cell of the page A-8 row)
INSERT INTO cirres (cres, pSR) VALUES
    ('>0.8', 0.066),
    ('>0.6 to 0.8', 0.1),
    ('>0.4 to 0.6', 0.13),
    ('>0.2 to 0.4', 0.2),
    ('>0.1 to 0.2', 0.27),
    ('0 to 0.1', 0.33);

-- MIL-HDBK-217F 10.13, piC construction
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO confact (ctype, pc) VALUES
    ('Slug, all tantalum', 0.3),
    ('Foil, hermetic', 1.0),
    ('Slug, hermetic', 2.0),
    ('Foil, non-hermetic', 2.5),
    ('Slug, non-hermetic', 3.0);

-- MIL-HDBK-217F 10.19, piCF configuration
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO conffact (conf, pcf) VALUES
    ('Fixed', 0.1),
    ('Variable', 1.0);
