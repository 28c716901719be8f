-- Rows of the reference tables: coil, relay, connector and interconnection assembly factors (MIL-HDBK-217F 11, 13, 15, 16).
-- Values as the handbook tables give them. A cell the handbook leaves empty (NA)
-- has no row. Rows are inserted in handbook order, the order the lists show.

-- MIL-HDBK-217F 11.2, coils piE
INSERT INTO PSM_Coil (envir, pe) VALUES
    ('GB', 1.0),
    ('GF', 4.0),
    ('GM', 12.0),
    ('NS', 5.0),
    ('NU', 16.0),
    ('AIC', 5.0),
    ('AIF', 7.0),
    ('AUC', 6.0),
    ('AUF', 8.0),
    ('ARW', 24.0),
    ('SF', 0.5),
    ('MF', 13.0),
    ('ML', 34.0),
    ('CL', 610.0);

-- MIL-HDBK-217F 11.2, piQ
INSERT INTO Q_coil (quality, pq) VALUES
    ('S', 0.03),
    ('R', 0.1),
    ('P', 0.3),
    ('M', 1.0),
    ('MIL-SPEC (MIL-C-15305, non-ER)', 4.0),
    ('Lower', 20.0);

-- MIL-HDBK-217F 11.2, piC construction
-- as page A-16 gives them (RF coil defaults: fixed or molded piC = 1, variable piC = 2)
INSERT INTO con_coil (con, CF) VALUES
    ('Fixed', 1.0),
    ('Variable', 2.0);

-- MIL-HDBK-217F 13.2, solid state and time delay relays piE (the relay window computes the
-- 13.2 model)
INSERT INTO PSM_rel (envir, pe) VALUES
    ('GB', 1.0),
    ('GF', 3.0),
    ('GM', 12.0),
    ('NS', 6.0),
    ('NU', 17.0),
    ('AIC', 12.0),
    ('AIF', 19.0),
    ('AUC', 21.0),
    ('AUF', 32.0),
    ('ARW', 23.0),
    ('SF', 0.4),
    ('MF', 12.0),
    ('ML', 33.0),
    ('CL', 590.0);

-- MIL-HDBK-217F 13.2, piQ
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO QRel (quality, pq) VALUES
    ('MIL-SPEC', 1.0),
    ('Lower', 4.0);

-- MIL-HDBK-217F 13.2, lambda_b by relay type
-- two transcriptions agree; with the 13.2 piE they recompute the page A-9 relay rows
INSERT INTO t_rel (type, fb) VALUES
    ('Solid state', 0.4),
    ('Solid state time delay', 0.5),
    ('Hybrid', 0.5);

-- MIL-HDBK-217F 15.1 and 15.2, piK by mating/unmating cycles per 1000 hours
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO INTER_pk (per, pk) VALUES
    ('0 to 0.05', 1.0),
    ('>0.05 to 0.5', 1.5),
    ('>0.5 to 5', 2.0),
    ('>5 to 50', 3.0),
    ('>50', 4.0);

-- MIL-HDBK-217F 15.2, printed circuit board connectors piE, MIL-SPEC row
-- one source, whose values a second transcription gives as an unlabelled list
INSERT INTO PSM_inter_MIL (envir, PE) VALUES
    ('GB', 1.0),
    ('GF', 3.0),
    ('GM', 8.0),
    ('NS', 5.0),
    ('NU', 13.0),
    ('AIC', 6.0),
    ('AIF', 11.0),
    ('AUC', 6.0),
    ('AUF', 11.0),
    ('ARW', 19.0),
    ('SF', 0.5),
    ('MF', 10.0),
    ('ML', 27.0),
    ('CL', 490.0);

-- MIL-HDBK-217F 15.2, printed circuit board connectors piE, Lower row
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO PSML (envir, pe) VALUES
    ('GB', 2.0),
    ('GF', 7.0),
    ('GM', 17.0),
    ('NS', 10.0),
    ('NU', 26.0),
    ('AIC', 14.0),
    ('AIF', 22.0),
    ('AUC', 14.0),
    ('AUF', 22.0),
    ('ARW', 37.0),
    ('SF', 0.8),
    ('MF', 20.0),
    ('ML', 54.0),
    ('CL', 970.0);

-- MIL-HDBK-217F 16.1, lambda_b by technology
-- one source (an older revision has 0.00041 for the first row)
INSERT INTO INTER_hb (T, hb) VALUES
    ('Printed wiring assembly / printed circuit board with PTHs', 4.1e-05),
    ('Discrete wiring with electroless deposited PTH (<= 2 levels of circuitry)', 0.00026);

-- MIL-HDBK-217F 16.1, piC by number of circuit planes
-- one source: planes 3 to 18 are 0.65*P^0.63 rounded to three figures
INSERT INTO INTER_pC (p, pc) VALUES
    ('1', 1.0),
    ('2', 1.0),
    ('3', 1.3),
    ('4', 1.56),
    ('5', 1.79),
    ('6', 2.01),
    ('7', 2.21),
    ('8', 2.41),
    ('9', 2.59),
    ('10', 2.77),
    ('11', 2.94),
    ('12', 3.11),
    ('13', 3.27),
    ('14', 3.43),
    ('15', 3.58),
    ('16', 3.73),
    ('17', 3.87),
    ('18', 4.02);

-- MIL-HDBK-217F 16.1, interconnection assemblies with PTH piE
-- one source: a single transcription of the handbook table, not confirmed by a second
INSERT INTO Envir_Inter (envir, pe) VALUES
    ('GB', 1.0),
    ('GF', 2.0),
    ('GM', 7.0),
    ('NS', 5.0),
    ('NU', 13.0),
    ('AIC', 5.0),
    ('AIF', 8.0),
    ('AUC', 16.0),
    ('AUF', 28.0),
    ('ARW', 19.0),
    ('SF', 0.5),
    ('MF', 10.0),
    ('ML', 27.0),
    ('CL', 500.0);
