-- Rows of the reference tables: resistor part stress factors (MIL-HDBK-217F section 9).
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 9.1, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR1 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-R-11, non-ER)', 5.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 9.1 and 9.2, piR (the same table in both sections)
INSERT INTO RR1_2 (resrange, pR) VALUES
    ('R < 0.1 M', 1.0),
    ('0.1 M <= R < 1.0 M', 1.1),
    ('1.0 M <= R < 10 M', 1.6),
    ('R >= 10 M', 2.5);

-- MIL-HDBK-217F 9.2, piQ
INSERT INTO QR2 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-R-10509, non-ER)', 5.0),
    ('MIL-SPEC (MIL-R-22684, non-ER)', 5.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 9.3 and 9.4, piQ (equal in both sections)
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR3_4 (quality, pq) VALUES
    ('MIL-SPEC', 1.0),
    ('Lower', 3.0);

-- MIL-HDBK-217F 9.3, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR3 (resrange, pR) VALUES
    ('10 to 100', 1.0),
    ('>100 to 100K', 1.2),
    ('>100K to 1M', 1.3),
    ('>1M', 3.5);

-- MIL-HDBK-217F 9.5, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR5 (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-R-93, non-ER)', 5.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 9.5, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR5 (resrange, pR) VALUES
    ('up to 10K', 1.0),
    ('>10K to 100K', 1.7),
    ('>100K to 1M', 3.0),
    ('>1M', 5.0);

-- MIL-HDBK-217F 9.8, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR8 (quality, pq) VALUES
    ('MIL-SPEC', 1.0),
    ('Lower', 15.0);

-- MIL-HDBK-217F 9.8, thermistor lambda_b by type
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO bfr8 (type, fb) VALUES
    ('Bead', 0.021),
    ('Disk', 0.065),
    ('Rod', 0.105);

-- MIL-HDBK-217F 9.9, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR9 (quality, pq) VALUES
    ('S', 0.02),
    ('R', 0.06),
    ('P', 0.2),
    ('M', 0.6),
    ('MIL-SPEC (MIL-R-27208, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 9.9, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR9 (resrange, pR) VALUES
    ('10 to 2K', 1.0),
    ('>2K to 5K', 1.4),
    ('>5K to 20K', 2.0);

-- MIL-HDBK-217F 9.9, piV
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO pv9 (ar, pv) VALUES
    ('0 to 0.1', 1.1),
    ('>0.1 to 0.2', 1.05),
    ('>0.2 to 0.6', 1.0),
    ('>0.6 to 0.7', 1.1),
    ('>0.7 to 0.8', 1.22),
    ('>0.8 to 0.9', 1.4),
    ('>0.9 to 1.0', 2.0);

-- MIL-HDBK-217F 9.10 to 9.12, piV (the same table as 9.9)
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO pv10 (a_r, pv) VALUES
    ('0 to 0.1', 1.1),
    ('>0.1 to 0.2', 1.05),
    ('>0.2 to 0.6', 1.0),
    ('>0.6 to 0.7', 1.1),
    ('>0.7 to 0.8', 1.22),
    ('>0.8 to 0.9', 1.4),
    ('>0.9 to 1.0', 2.0);

-- MIL-HDBK-217F 9.10, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR10 (quality, pq) VALUES
    ('MIL-SPEC', 2.5),
    ('Lower', 5.0);

-- MIL-HDBK-217F 9.10, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR10 (resrange, pR) VALUES
    ('100 to 10K', 1.0),
    ('>10K to 20K', 1.1),
    ('>20K to 50K', 1.4),
    ('>50K to 100K', 2.0),
    ('>100K to 200K', 2.5),
    ('>200K to 500K', 3.5);

-- MIL-HDBK-217F 9.10, piC construction class
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO CR10 (conclass, pc) VALUES
    ('Class 2', 2.0),
    ('Class 3', 1.0),
    ('Class 4', 3.0),
    ('Class 5', 1.5);

-- MIL-HDBK-217F 9.11, piQ. The texts equal those of QR10; the semiprecision window lists
-- and reads its quality factor here
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR11 (quality, pq) VALUES
    ('MIL-SPEC', 2.0),
    ('Lower', 4.0);

-- MIL-HDBK-217F 9.11, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR11 (resrange, pR) VALUES
    ('10 to 2K', 1.0),
    ('>2K to 5K', 1.4),
    ('>5K to 10K', 2.0);

-- MIL-HDBK-217F 9.12, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR12 (quality, pq) VALUES
    ('MIL-SPEC', 2.0),
    ('Lower', 4.0);

-- MIL-HDBK-217F 9.12, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR12 (resrange, pR) VALUES
    ('1 to 2K', 1.0),
    ('>2K to 5K', 1.4),
    ('>5K to 10K', 2.0);

-- MIL-HDBK-217F 9.12, piC construction
-- Unenclosed 1.0 as page A-14 gives it (the RP default "Unenclosed (piC = 1)", with which the
-- RP parts count row of page A-7 recomputes); Enclosed is the other class, 2.0
INSERT INTO CR12 (conclass, pc) VALUES
    ('Enclosed', 2.0),
    ('Unenclosed', 1.0);

-- MIL-HDBK-217F 9.13, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR13 (quality, pq) VALUES
    ('S', 0.02),
    ('R', 0.06),
    ('P', 0.2),
    ('M', 0.6),
    ('MIL-SPEC (MIL-R-22097, non-ER)', 3.0),
    ('Lower', 10.0);

-- MIL-HDBK-217F 9.13, piR
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO RR13 (resrange, pR) VALUES
    ('10 to 50K', 1.0),
    ('>50K to 100K', 1.1),
    ('>100K to 200K', 1.2),
    ('>200K to 500K', 1.4),
    ('>500K to 1M', 1.8);

-- MIL-HDBK-217F 9.14, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR14 (quality, pq) VALUES
    ('MIL-SPEC', 2.5),
    ('Lower', 5.0);

-- MIL-HDBK-217F 9.15, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QR15 (quality, pq) VALUES
    ('MIL-SPEC', 2.0),
    ('Lower', 4.0);

-- MIL-HDBK-217F 9.14 and 9.15, piR. Both sections have the same five factors on different
-- range bounds, so each key names the RV range and the RQ,RVC range of that factor
-- one source for both tables, the RQ,RVC range above 1M is inferred from the range break
-- points
INSERT INTO RR14_15 (resrange, pR) VALUES
    ('RV 50 to 50K; RQ,RVC up to 10K', 1.0),
    ('RV >50K to 100K; RQ,RVC >10K to 50K', 1.1),
    ('RV >100K to 200K; RQ,RVC >50K to 200K', 1.2),
    ('RV >200K to 500K; RQ,RVC >200K to 1M', 1.4),
    ('RV >500K to 1M; RQ,RVC >1M', 1.8);

-- MIL-HDBK-217F 9.13 to 9.15, piV
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO pv13 (a_r, pv) VALUES
    ('0 to 0.8', 1.0),
    ('>0.8 to 0.9', 1.05),
    ('>0.9 to 1.0', 1.2);
