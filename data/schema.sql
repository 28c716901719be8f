-- Reference tables of the data source "vokar" and the result table work_table.
-- Loading this file again drops and recreates every reference table (the rows files
-- then fill them) and leaves work_table and its rows as they are.
-- Text columns hold key texts exactly as the windows compare them, factor columns
-- hold numbers. No keys or indexes: lists show rows in the order they were inserted.

-- Results of the part stress and part count calculations, one row per recorded part.
CREATE TABLE IF NOT EXISTS work_table (
    wt_name VARCHAR(20),
    wt_caption VARCHAR(255),
    wt_sub VARCHAR(255),
    wt_value DOUBLE PRECISION
);

-- ==========================================================================
-- environments and the environment factors of the part-stress menu models
-- ==========================================================================

-- environments of use, in handbook order
DROP TABLE IF EXISTS envir;
CREATE TABLE envir (
    envir_c VARCHAR(255) NOT NULL
);

-- environment factor of each resistor model, keyed by the menu text
DROP TABLE IF EXISTS PSM_RESISTORS;
CREATE TABLE PSM_RESISTORS (
    type VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    PE DOUBLE PRECISION NOT NULL
);

-- environment factor of each capacitor model, keyed by the menu text
DROP TABLE IF EXISTS PSM_CAPACITORS;
CREATE TABLE PSM_CAPACITORS (
    type VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    PE DOUBLE PRECISION NOT NULL
);

-- environment factor of each diode model, keyed by the menu text
DROP TABLE IF EXISTS PSM_D;
CREATE TABLE PSM_D (
    type VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    PE DOUBLE PRECISION NOT NULL
);

-- environment factor of each transistor model, keyed by the menu text (typos are the menu keys)
DROP TABLE IF EXISTS tr_PSM_PE;
CREATE TABLE tr_PSM_PE (
    type_tr VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);

-- environment factor of each microcircuit model, keyed by the menu text
DROP TABLE IF EXISTS PE_micro;
CREATE TABLE PE_micro (
    type VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    PE DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- parts count method (MIL-HDBK-217F Appendix A) and the connection tables
-- ==========================================================================

-- parts count generic failure rate of each resistor style in each environment
DROP TABLE IF EXISTS resistors;
CREATE TABLE resistors (
    res_pts VARCHAR(255) NOT NULL,
    res_envir VARCHAR(255) NOT NULL,
    res_rate DOUBLE PRECISION NOT NULL
);

-- parts count resistor quality factor
DROP TABLE IF EXISTS res_pq;
CREATE TABLE res_pq (
    qual VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- parts count generic failure rate of each capacitor style in each environment
DROP TABLE IF EXISTS capacitors;
CREATE TABLE capacitors (
    cap_PTS VARCHAR(255) NOT NULL,
    cap_ENVIR VARCHAR(255) NOT NULL,
    cap_RATE DOUBLE PRECISION NOT NULL
);

-- parts count capacitor quality factor
DROP TABLE IF EXISTS Cap_pQ;
CREATE TABLE Cap_pQ (
    quality VARCHAR(255) NOT NULL,
    pQ DOUBLE PRECISION NOT NULL
);

-- parts count generic failure rate of each transistor type, key = minor section number (selects the quality table)
DROP TABLE IF EXISTS transistors;
CREATE TABLE transistors (
    part_type VARCHAR(255) NOT NULL,
    envir VARCHAR(255) NOT NULL,
    key INTEGER NOT NULL,
    G_rate DOUBLE PRECISION NOT NULL
);

-- parts count transistor quality factor, keys 3 to 5
DROP TABLE IF EXISTS tr_345;
CREATE TABLE tr_345 (
    q_tr VARCHAR(255) NOT NULL,
    qf_tr DOUBLE PRECISION NOT NULL
);

-- transistor quality factor: parts count keys 6 to 9 (q_tr, qf_tr) and the 6.6 to 6.9 model windows (quality, pq)
DROP TABLE IF EXISTS TR_6789;
CREATE TABLE TR_6789 (
    q_tr VARCHAR(255) NOT NULL,
    qf_tr DOUBLE PRECISION NOT NULL,
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- parts count generic failure rate of printed circuit board connectors
DROP TABLE IF EXISTS connectors;
CREATE TABLE connectors (
    envir VARCHAR(255) NOT NULL,
    GFR DOUBLE PRECISION NOT NULL
);

-- parts count generic failure rate of interconnection assemblies with PTH
DROP TABLE IF EXISTS interconnection;
CREATE TABLE interconnection (
    in_envir VARCHAR(255) NOT NULL,
    GFR DOUBLE PRECISION NOT NULL
);

-- quality factor of connectors and interconnection assemblies
DROP TABLE IF EXISTS Con_inter_pq;
CREATE TABLE Con_inter_pq (
    qual VARCHAR(255) NOT NULL,
    pQ DOUBLE PRECISION NOT NULL
);

-- connection environment factor
DROP TABLE IF EXISTS con_envirF;
CREATE TABLE con_envirF (
    con_envir VARCHAR(255) NOT NULL,
    con_envirF DOUBLE PRECISION NOT NULL
);

-- connection base failure rate by connection type
DROP TABLE IF EXISTS con_BFR;
CREATE TABLE con_BFR (
    con_type VARCHAR(255) NOT NULL,
    bfr DOUBLE PRECISION NOT NULL
);

-- connection quality factor by quality grade
DROP TABLE IF EXISTS con_qf;
CREATE TABLE con_qf (
    qgrade VARCHAR(255) NOT NULL,
    qf DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- resistor part stress factors (MIL-HDBK-217F section 9)
-- ==========================================================================

-- piQ 9.1
DROP TABLE IF EXISTS QR1;
CREATE TABLE QR1 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR (the same table in both sections) 9.1 and 9.2
DROP TABLE IF EXISTS RR1_2;
CREATE TABLE RR1_2 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piQ 9.2
DROP TABLE IF EXISTS QR2;
CREATE TABLE QR2 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ (equal in both sections) 9.3 and 9.4
DROP TABLE IF EXISTS QR3_4;
CREATE TABLE QR3_4 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.3
DROP TABLE IF EXISTS RR3;
CREATE TABLE RR3 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piQ 9.5
DROP TABLE IF EXISTS QR5;
CREATE TABLE QR5 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.5
DROP TABLE IF EXISTS RR5;
CREATE TABLE RR5 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piQ 9.8
DROP TABLE IF EXISTS QR8;
CREATE TABLE QR8 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- thermistor lambda_b by type 9.8
DROP TABLE IF EXISTS bfr8;
CREATE TABLE bfr8 (
    type VARCHAR(255) NOT NULL,
    fb DOUBLE PRECISION NOT NULL
);

-- piQ 9.9
DROP TABLE IF EXISTS QR9;
CREATE TABLE QR9 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.9
DROP TABLE IF EXISTS RR9;
CREATE TABLE RR9 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piV 9.9
DROP TABLE IF EXISTS pv9;
CREATE TABLE pv9 (
    ar VARCHAR(255) NOT NULL,
    pv DOUBLE PRECISION NOT NULL
);

-- piV (the same table as 9.9) 9.10 to 9.12
DROP TABLE IF EXISTS pv10;
CREATE TABLE pv10 (
    a_r VARCHAR(255) NOT NULL,
    pv DOUBLE PRECISION NOT NULL
);

-- piQ 9.10
DROP TABLE IF EXISTS QR10;
CREATE TABLE QR10 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.10
DROP TABLE IF EXISTS RR10;
CREATE TABLE RR10 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piC construction class 9.10
DROP TABLE IF EXISTS CR10;
CREATE TABLE CR10 (
    conclass VARCHAR(255) NOT NULL,
    pc DOUBLE PRECISION NOT NULL
);

-- piQ. The texts equal those of QR10, where the semiprecision window looks up the factor of the chosen text 9.11
DROP TABLE IF EXISTS QR11;
CREATE TABLE QR11 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.11
DROP TABLE IF EXISTS RR11;
CREATE TABLE RR11 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piQ 9.12
DROP TABLE IF EXISTS QR12;
CREATE TABLE QR12 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.12
DROP TABLE IF EXISTS RR12;
CREATE TABLE RR12 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piC construction 9.12
DROP TABLE IF EXISTS CR12;
CREATE TABLE CR12 (
    conclass VARCHAR(255) NOT NULL,
    pc DOUBLE PRECISION NOT NULL
);

-- piQ 9.13
DROP TABLE IF EXISTS QR13;
CREATE TABLE QR13 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.13
DROP TABLE IF EXISTS RR13;
CREATE TABLE RR13 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piQ 9.14
DROP TABLE IF EXISTS QR14;
CREATE TABLE QR14 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 9.15
DROP TABLE IF EXISTS QR15;
CREATE TABLE QR15 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piR 9.14 and 9.15
DROP TABLE IF EXISTS RR14_15;
CREATE TABLE RR14_15 (
    resrange VARCHAR(255) NOT NULL,
    pR DOUBLE PRECISION NOT NULL
);

-- piV 9.13 to 9.15
DROP TABLE IF EXISTS pv13;
CREATE TABLE pv13 (
    a_r VARCHAR(255) NOT NULL,
    pv DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- capacitor part stress factors (MIL-HDBK-217F section 10)
-- ==========================================================================

-- piQ 10.1
DROP TABLE IF EXISTS CPQ_1;
CREATE TABLE CPQ_1 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.2
DROP TABLE IF EXISTS CPQ_2;
CREATE TABLE CPQ_2 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.3
DROP TABLE IF EXISTS CPQ_3;
CREATE TABLE CPQ_3 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.4
DROP TABLE IF EXISTS CPQ_4;
CREATE TABLE CPQ_4 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.5 and 10.6
DROP TABLE IF EXISTS CPQ_56;
CREATE TABLE CPQ_56 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.7
DROP TABLE IF EXISTS CPQ_7;
CREATE TABLE CPQ_7 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.8
DROP TABLE IF EXISTS CPQ_8;
CREATE TABLE CPQ_8 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.9 and 10.10
DROP TABLE IF EXISTS CPQ_910;
CREATE TABLE CPQ_910 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.11
DROP TABLE IF EXISTS CPQ_11_13;
CREATE TABLE CPQ_11_13 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.12
DROP TABLE IF EXISTS CPQ_12;
CREATE TABLE CPQ_12 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.13
DROP TABLE IF EXISTS CPQ_13;
CREATE TABLE CPQ_13 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.14
DROP TABLE IF EXISTS CPQ_14;
CREATE TABLE CPQ_14 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ (equal in both sections) 10.15 and 10.17
DROP TABLE IF EXISTS CPQ_15_17;
CREATE TABLE CPQ_15_17 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.16
DROP TABLE IF EXISTS CPQ_16;
CREATE TABLE CPQ_16 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.18
DROP TABLE IF EXISTS CPQ_18;
CREATE TABLE CPQ_18 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piQ 10.19
DROP TABLE IF EXISTS CPQ_19;
CREATE TABLE CPQ_19 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piSR by circuit resistance (ohm per volt) 10.12
DROP TABLE IF EXISTS cirres;
CREATE TABLE cirres (
    cres VARCHAR(255) NOT NULL,
    pSR DOUBLE PRECISION NOT NULL
);

-- piC construction 10.13
DROP TABLE IF EXISTS confact;
CREATE TABLE confact (
    ctype VARCHAR(255) NOT NULL,
    pc DOUBLE PRECISION NOT NULL
);

-- piCF configuration 10.19
DROP TABLE IF EXISTS conffact;
CREATE TABLE conffact (
    conf VARCHAR(255) NOT NULL,
    pcf DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- transistor and diode part stress factors (MIL-HDBK-217F section 6)
-- ==========================================================================

-- piQ (equal in the three sections) 6.3, 6.4, 6.5
DROP TABLE IF EXISTS TR_pq_PSM1234;
CREATE TABLE TR_pq_PSM1234 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piA 6.4
DROP TABLE IF EXISTS TR23_PA_PSM;
CREATE TABLE TR23_PA_PSM (
    Appl VARCHAR(255) NOT NULL,
    pa DOUBLE PRECISION NOT NULL
);

-- piQ 6.2
DROP TABLE IF EXISTS QD1;
CREATE TABLE QD1 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- lambda_b by diode type. The IMPATT row carries the text that the diode window compares to choose the temperature constant 5260 (handbook: Si IMPATT, below 35 GHz) 6.2
DROP TABLE IF EXISTS D_bfr;
CREATE TABLE D_bfr (
    d_type VARCHAR(255) NOT NULL,
    fr DOUBLE PRECISION NOT NULL
);

-- piR by rated power 6.2
DROP TABLE IF EXISTS PowRate;
CREATE TABLE PowRate (
    R_P VARCHAR(255) NOT NULL,
    pr DOUBLE PRECISION NOT NULL
);

-- piA 6.2
DROP TABLE IF EXISTS D_appl;
CREATE TABLE D_appl (
    d_a VARCHAR(255) NOT NULL,
    pa DOUBLE PRECISION NOT NULL
);

-- piQ 6.1
DROP TABLE IF EXISTS QD3;
CREATE TABLE QD3 (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- lambda_b by diode type. The current regulator and voltage regulator/reference rows carry the texts, misspellings included, that the diode window compares to choose the temperature constant 1925 6.1
DROP TABLE IF EXISTS D_bfr1;
CREATE TABLE D_bfr1 (
    type VARCHAR(255) NOT NULL,
    bfr DOUBLE PRECISION NOT NULL
);

-- piS by voltage stress 6.1
DROP TABLE IF EXISTS D_ps;
CREATE TABLE D_ps (
    stress VARCHAR(255) NOT NULL,
    ps DOUBLE PRECISION NOT NULL
);

-- piC contact construction 6.1
DROP TABLE IF EXISTS D_constf;
CREATE TABLE D_constf (
    cont VARCHAR(255) NOT NULL,
    pc DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- microcircuit and hybrid part stress factors (MIL-HDBK-217F section 5)
-- ==========================================================================

-- piQ 5.10
DROP TABLE IF EXISTS Qmicro;
CREATE TABLE Qmicro (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- C1 gate and logic arrays
DROP TABLE IF EXISTS C1_1;
CREATE TABLE C1_1 (
    t VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- C1 PLA and PAL
DROP TABLE IF EXISTS C1_2;
CREATE TABLE C1_2 (
    t VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- C1 microprocessors
DROP TABLE IF EXISTS C1_4;
CREATE TABLE C1_4 (
    t VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- C1 memories
DROP TABLE IF EXISTS C1_ROM;
CREATE TABLE C1_ROM (
    tip VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- C1 MOS PROM, UVEPROM, EEPROM, EAPROM
DROP TABLE IF EXISTS C1_EEPROM;
CREATE TABLE C1_EEPROM (
    mem_size VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- C1 GaAs
DROP TABLE IF EXISTS C1_5;
CREATE TABLE C1_5 (
    t VARCHAR(255) NOT NULL,
    c1 DOUBLE PRECISION NOT NULL
);

-- piA 5.4
DROP TABLE IF EXISTS Ga_pa;
CREATE TABLE Ga_pa (
    appl VARCHAR(255) NOT NULL,
    pa DOUBLE PRECISION NOT NULL
);

-- piECC 5.2
DROP TABLE IF EXISTS ECC_EEPROM;
CREATE TABLE ECC_EEPROM (
    ecc VARCHAR(255) NOT NULL,
    pECC DOUBLE PRECISION NOT NULL
);

-- A1 textured-poly
DROP TABLE IF EXISTS A1_EEPROM_P;
CREATE TABLE A1_EEPROM_P (
    text VARCHAR(255) NOT NULL,
    hcyc DOUBLE PRECISION NOT NULL
);

-- A2 textured-poly
DROP TABLE IF EXISTS A2_EEPROM_P;
CREATE TABLE A2_EEPROM_P (
    TEXTP VARCHAR(255) NOT NULL,
    a2 DOUBLE PRECISION NOT NULL
);

-- lambda_BD
DROP TABLE IF EXISTS M6_BD;
CREATE TABLE M6_BD (
    ptype VARCHAR(255) NOT NULL,
    hbd DOUBLE PRECISION NOT NULL
);

-- piMFG
DROP TABLE IF EXISTS M6_MFG;
CREATE TABLE M6_MFG (
    mpro VARCHAR(255) NOT NULL,
    mfg DOUBLE PRECISION NOT NULL
);

-- piPT
DROP TABLE IF EXISTS M6_PT;
CREATE TABLE M6_PT (
    packt VARCHAR(255) NOT NULL,
    pt DOUBLE PRECISION NOT NULL
);

-- lambda_EOS by ESD susceptibility (volts) 5.3
DROP TABLE IF EXISTS M6_EOS;
CREATE TABLE M6_EOS (
    Vth VARCHAR(255) NOT NULL,
    eos DOUBLE PRECISION NOT NULL
);

-- piF circuit function factor of hybrids 5.5
DROP TABLE IF EXISTS CFF;
CREATE TABLE CFF (
    ct VARCHAR(255) NOT NULL,
    pf DOUBLE PRECISION NOT NULL
);

-- hybrid environment factor
DROP TABLE IF EXISTS PE_HYB;
CREATE TABLE PE_HYB (
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);

-- ==========================================================================
-- coil, relay, connector and interconnection assembly factors (MIL-HDBK-217F 11, 13, 15, 16)
-- ==========================================================================

-- coil environment factor
DROP TABLE IF EXISTS PSM_Coil;
CREATE TABLE PSM_Coil (
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);

-- piQ 11.2
DROP TABLE IF EXISTS Q_coil;
CREATE TABLE Q_coil (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- piC construction 11.2
DROP TABLE IF EXISTS con_coil;
CREATE TABLE con_coil (
    con VARCHAR(255) NOT NULL,
    CF DOUBLE PRECISION NOT NULL
);

-- relay environment factor
DROP TABLE IF EXISTS PSM_rel;
CREATE TABLE PSM_rel (
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);

-- piQ 13.2
DROP TABLE IF EXISTS QRel;
CREATE TABLE QRel (
    quality VARCHAR(255) NOT NULL,
    pq DOUBLE PRECISION NOT NULL
);

-- lambda_b by relay type 13.2
DROP TABLE IF EXISTS t_rel;
CREATE TABLE t_rel (
    type VARCHAR(255) NOT NULL,
    fb DOUBLE PRECISION NOT NULL
);

-- piK by mating/unmating cycles per 1000 hours 15.1 and 15.2
DROP TABLE IF EXISTS INTER_pk;
CREATE TABLE INTER_pk (
    per VARCHAR(255) NOT NULL,
    pk DOUBLE PRECISION NOT NULL
);

-- PCB connector piE, MIL-SPEC
DROP TABLE IF EXISTS PSM_inter_MIL;
CREATE TABLE PSM_inter_MIL (
    envir VARCHAR(255) NOT NULL,
    PE DOUBLE PRECISION NOT NULL
);

-- PCB connector piE, lower quality
DROP TABLE IF EXISTS PSML;
CREATE TABLE PSML (
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);

-- lambda_b by technology 16.1
DROP TABLE IF EXISTS INTER_hb;
CREATE TABLE INTER_hb (
    T VARCHAR(255) NOT NULL,
    hb DOUBLE PRECISION NOT NULL
);

-- piC by number of circuit planes 16.1
DROP TABLE IF EXISTS INTER_pC;
CREATE TABLE INTER_pC (
    p VARCHAR(255) NOT NULL,
    pc DOUBLE PRECISION NOT NULL
);

-- interconnection assembly environment factor
DROP TABLE IF EXISTS Envir_Inter;
CREATE TABLE Envir_Inter (
    envir VARCHAR(255) NOT NULL,
    pe DOUBLE PRECISION NOT NULL
);
