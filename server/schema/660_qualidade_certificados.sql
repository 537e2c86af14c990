-- Quality certificates of lots (a certificate without sales order is the lot's standard one),
-- their statuses, and the lots delivered against sales-order items still awaiting one.

CREATE TABLE IF NOT EXISTS CQ_Status_Certificado (
  ID_Status_Certificado INTEGER PRIMARY KEY,
  Descricao_Status_Certificado VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS CQ_Certificado (
  ID_Certificado SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Produto INTEGER REFERENCES CE_Produto,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Certificado DATETIME,
  Serie_NF_Saida INTEGER,
  Numero_NF_Saida INTEGER,
  Peso_NF_Saida NUMERIC(15,3),
  Dimensoes_Certif VARCHAR(50),
  Produto_Certif VARCHAR(15),
  Qualidade_Certif VARCHAR(40),
  Numero_Corrida_Certif VARCHAR(15),
  Perc_Carbono_Certif NUMERIC(12,4),
  Perc_Manganes_Certif NUMERIC(12,4),
  Perc_Silicio_Certif NUMERIC(12,4),
  Perc_Fosforo_Certif NUMERIC(12,4),
  Perc_Enxofre_Certif NUMERIC(12,4),
  Perc_Aluminio_Certif NUMERIC(12,4),
  Perc_Niobio_Certif NUMERIC(12,4),
  Perc_Cobre_Certif NUMERIC(12,4),
  Perc_Cromo_Certif NUMERIC(12,4),
  Perc_Titanio_Certif NUMERIC(12,4),
  Limite_Escoamento_Certif INTEGER,
  Limite_Resistencia_Certif INTEGER,
  Perc_Alongamento_Certif NUMERIC(12,3),
  Embutimento_Certificado NUMERIC(12,3),
  Dureza_Certificado INTEGER,
  Perc_Ferro_Certif NUMERIC(12,4),
  Perc_Magnesio_Certif NUMERIC(12,4),
  Perc_Zinco_Certif NUMERIC(12,4),
  Perc_Boro_Certif NUMERIC(12,4),
  Perc_Bismuto_Certif NUMERIC(12,4),
  Perc_Chumbo_Certif NUMERIC(12,4),
  Perc_Vanadio_Certif NUMERIC(12,4),
  Perc_Niquel_Certif NUMERIC(12,4),
  Perc_Galio_Certif NUMERIC(12,4),
  Perc_Berilio_Certif NUMERIC(12,4),
  Perc_Zirconio_Certif NUMERIC(12,4),
  Perc_Litio_Certif NUMERIC(12,4),
  Perc_Sodio_Certif NUMERIC(12,4),
  Perc_Estanho_Certif NUMERIC(12,4),
  Dobramento_Certificado VARCHAR(10),
  Observacao_Certificado VARCHAR(200),
  ID_Responsavel_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao_Certificado DATETIME,
  ID_Responsavel_Liberacao INTEGER REFERENCES CA_Entidade,
  Data_Liberacao_Certificado DATETIME,
  ID_Status_Certificado INTEGER REFERENCES CQ_Status_Certificado,
  Perc_Calcio_Certif FLOAT
);
COMMENT ON TABLE CQ_Certificado IS 'Certificados de Qualidade';
CREATE INDEX IF NOT EXISTS IX_CQ_Certificado_Lote ON CQ_Certificado (ID_Empresa, Serie_Lote, ID_Lote);

-- One row per lot and sales-order item awaiting its certificate (ID_Certificado null while
-- pending); the server keeps it, the windows only read it and ask for deletions.
CREATE TABLE IF NOT EXISTS CQ_Certificado_Pendente (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  ID_Certificado INTEGER,
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item)
);
COMMENT ON TABLE CQ_Certificado_Pendente IS 'Certificados de Qualidade Pendentes';

-- What the certificate issue reads of the customer's technical sheet (the address certificates
-- are mailed to); the printer's address and the quality manager are quality parameters.

-- What the PPAP pending listing reads of the customers' product technical sheets.
ALTER TABLE VD_Ficha_Tec_Cliente_Produto ADD COLUMNS (
  Descricao_Material_FT VARCHAR(100),
  PPAP_Pendente CHAR(1),
  PPAP_Nivel VARCHAR(10),
  PPAP_Data_da_Submissao DATETIME
);

ALTER TABLE VD_Ficha_Tecnica_Cliente ADD COLUMNS (
  EMail_Destino_Certif_Qualidade VARCHAR(200)
);

-- The steel mills' electronic certificates, one row per certificate volume; the lot is linked
-- outside the client. ID_Certificado_Receb_Eletr is the server's key for applies.
CREATE TABLE IF NOT EXISTS CQ_Certificado_Receb_Eletr (
  ID_Certificado_Receb_Eletr SERIAL PRIMARY KEY,
  Transmissor_CEletr VARCHAR(14),
  Receptor_CEletr VARCHAR(14),
  Encomenda_CEletr INTEGER,
  Encomenda_Item_CEletr INTEGER,
  Numero_CEletr INTEGER,
  Nota_Fiscal_CEletr INTEGER,
  Numero_Volume_CEletr VARCHAR(30),
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Data_Emissao_CEletr DATETIME,
  Aplicacao_CEletr VARCHAR(60),
  Codigo_Tipo_Prod_CEletr VARCHAR(3),
  Dimensoes_CEletr VARCHAR(80),
  Vlr_TempTratTerm_CEletr INTEGER,
  Tempo_Encharque_CEletr INTEGER,
  Taxa_Reducao_CEletr INTEGER,
  Numero_Corrida_Aciaria_CEletr VARCHAR(10),
  Compl_NumCorrAciaria_CEletr VARCHAR(1),
  Peso_Material_CEletr INTEGER,
  Peso_Liquido_MTon_CEletr INTEGER,
  Peso_Bruto_MTon_CEletr INTEGER,
  Vlr_LETracaoAmb1_CEletr INTEGER,
  Vlr_LETracaoAmb2_CEletr INTEGER,
  Vlr_LRTracaoAmb1_CEletr INTEGER,
  Vlr_LRTracaoAmb2_CEletr INTEGER,
  Vlr_LELRTracaoAmb1_CEletr INTEGER,
  Vlr_LELRTracaoAmb2_CEletr INTEGER,
  Vlr_EstrTRAmbiente1_CEletr INTEGER,
  Vlr_EstrTRAmbiente2_CEletr INTEGER,
  Vlr_AlongTracaoAmb1_CEletr NUMERIC(9,2),
  Vlr_AlongTracaoAmb2_CEletr NUMERIC(9,2),
  Aval_TesteDobramento_CEletr VARCHAR(4),
  Vlr_MedEnsaioDureza_CEletr INTEGER,
  Vlr_Ind_EnsaioDureza1_CEletr INTEGER,
  Vlr_Ind_EnsaioDureza2_CEletr INTEGER,
  Vlr_Ind_EnsaioDureza3_CEletr INTEGER,
  Temp_EnsaioChoque1_CEletr INTEGER,
  Temp_EnsaioChoque2_CEletr INTEGER,
  Vlr_N_Med_Obtido_CEletr INTEGER,
  Vlr_R_Med_Obtido_CEletr INTEGER,
  Vlr_MedEmbutimento_CEletr INTEGER,
  Vlr_Ind_Embutimento1_CEletr INTEGER,
  Vlr_Ind_Embutimento2_CEletr INTEGER,
  Vlr_Ind_Embutimento3_CEletr INTEGER,
  Esp_Camada_SupMed_CEletr NUMERIC(6,1),
  Esp_Camada_InfMed_CEletr INTEGER,
  Vlr_MCamada_SupMed_CEletr NUMERIC(7,2),
  Vlr_MCamada_InfMed_CEletr NUMERIC(7,2),
  Perc_Carbono_CEletr FLOAT,
  Perc_Silicio_CEletr FLOAT,
  Perc_Manganes_CEletr FLOAT,
  Perc_Fosforo_CEletr FLOAT,
  Perc_Enxofre_CEletr FLOAT,
  Perc_Aluminio_CEletr FLOAT,
  Perc_Cobre_CEletr FLOAT,
  Perc_Niobio_CEletr FLOAT,
  Perc_Vanadio_CEletr FLOAT,
  Perc_Titanio_CEletr FLOAT,
  Perc_Cromo_CEletr FLOAT,
  Perc_Niquel_CEletr FLOAT,
  Perc_Molibidenio_CEletr FLOAT,
  Perc_Estanho_CEletr FLOAT,
  Perc_Hidrogenio_CEletr FLOAT,
  Perc_Nitrogenio_CEletr FLOAT,
  Perc_Cobalto_CEletr FLOAT,
  Perc_Arsenio_CEletr FLOAT,
  Perc_Oxigenio_CEletr FLOAT,
  Perc_Borio_CEletr FLOAT,
  Perc_Calcio_CEletr FLOAT,
  Perc_Astatinio_CEletr FLOAT,
  Perc_Antimonio_CEletr FLOAT,
  Vlr_Carbono_Equiv_CEletr NUMERIC(7,2),
  Qtd_Produtos_CEletr INTEGER,
  Peso_Total_Mat_CEletr INTEGER,
  PesoTot_MetroTon_Liq_CEletr INTEGER,
  PesoTot_MetroTon_Brut_CEletr INTEGER
);
CREATE INDEX IF NOT EXISTS IX_CQ_Certificado_Receb_Eletr ON CQ_Certificado_Receb_Eletr (Transmissor_CEletr, Encomenda_CEletr, Numero_CEletr);
