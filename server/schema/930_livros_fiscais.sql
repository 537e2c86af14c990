-- Tax books: the merchandise book (one row per fiscal document, operation and ICMS rate of a
-- company's entries and exits) and its statuses, and the item columns of receipts and
-- invoices the book's PIS and COFINS amounts are summed from.

-- The statuses of a book row. Applied at every start: only the missing numbers are added.
CREATE TABLE IF NOT EXISTS LF_Status_Mercadoria (
  ID_Status_Mercadoria INTEGER PRIMARY KEY,
  Descr_Status_Mercadoria VARCHAR(50)
);

INSERT INTO LF_Status_Mercadoria (ID_Status_Mercadoria, Descr_Status_Mercadoria)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Ativa'),
  (2, 'Inativa'),
  (3, 'Cancelada'),
  (4, 'Duplicada')
) V
WHERE NOT EXISTS (SELECT 1 FROM LF_Status_Mercadoria S WHERE S.ID_Status_Mercadoria = V.column1);

-- The book. Numero_Documento is the receipt (entries) or the invoice (exits, and the
-- company's own entry invoices, whose series key is then in Serie_Documento); the
-- integration run rebuilds a period's rows, and users correct them in the book window.
-- The alternative values and the duplicate number belong to the extended mode
-- (behaviour 100): only its holders read or write them.
CREATE TABLE IF NOT EXISTS LF_Mercadoria (
  ID_LF_Mercadoria SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Serie_Documento VARCHAR(5),
  Numero_Documento INTEGER,
  Tipo_de_Documento CHAR(1) NOT NULL,
  NF_Serie VARCHAR(5),
  NF_Numero INTEGER NOT NULL,
  NF_Numero_Duplicacao INTEGER,
  ID_Especie INTEGER REFERENCES PG_Especie,
  Data_de_Emissao DATETIME,
  Data_de_Entrada_ou_Saida DATETIME NOT NULL,
  Data_Entrada_Saida_Original DATETIME,
  CFOP_NF VARCHAR(10) NOT NULL,
  ID_Entrada_Saida INTEGER,
  Aliquota_ICMS NUMERIC(6,2),
  ID_Pais_LF INTEGER REFERENCES PG_Pais,
  Codigo_Estado_LF INTEGER,
  Valor_Total_NF NUMERIC(18,2),
  ICMS_Base NUMERIC(18,2),
  ICMS_Valor NUMERIC(18,2),
  ICMS_Isento NUMERIC(18,2),
  ICMS_Outros NUMERIC(18,2),
  IPI_Base NUMERIC(18,2),
  IPI_Valor NUMERIC(18,2),
  IPI_Isento NUMERIC(18,2),
  IPI_Outros NUMERIC(18,2),
  PIS_Base NUMERIC(18,2),
  PIS_Valor NUMERIC(18,2),
  PIS_Isento NUMERIC(18,2),
  PIS_Outros NUMERIC(18,2),
  COFINS_Base NUMERIC(18,2),
  COFINS_Valor NUMERIC(18,2),
  COFINS_Isento NUMERIC(18,2),
  COFINS_Outros NUMERIC(18,2),
  Alternativo_ICMS_Base NUMERIC(18,2),
  Alternativo_ICMS_Valor NUMERIC(18,2),
  Alternativo_IPI_Base NUMERIC(18,2),
  Alternativo_IPI_Valor NUMERIC(18,2),
  Observacao VARCHAR(100),
  Observacao_Valor NUMERIC(18,2),
  ID_Status_Mercadoria INTEGER NOT NULL REFERENCES LF_Status_Mercadoria,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Pais_LF, Codigo_Estado_LF) REFERENCES PG_Estado
);
COMMENT ON TABLE LF_Mercadoria IS 'Livros Fiscais de Mercadorias';

CREATE INDEX IF NOT EXISTS IX_LF_Mercadoria_Periodo ON LF_Mercadoria (ID_Empresa, Tipo_de_Documento, Data_de_Entrada_ou_Saida);

-- PIS and COFINS of each receipt and invoice item, which the book sums per operation and rate.
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  PIS_Base_Receb_Item NUMERIC(18,2),
  PIS_Valor_Receb_Item NUMERIC(18,2),
  COFINS_Base_Receb_Item NUMERIC(18,2),
  COFINS_Valor_Receb_Item NUMERIC(18,2)
);

ALTER TABLE FA_Nota_Fiscal_Item ADD COLUMNS (
  PIS_Base_Item_Fat NUMERIC(18,2),
  PIS_Valor_Item_Fat NUMERIC(18,2),
  COFINS_Base_Item_Fat NUMERIC(18,2),
  COFINS_Valor_Item_Fat NUMERIC(18,2)
);

-- The assessment types (1 ICMS, 2 IPI, 3 rate difference and FCP, 4 PIS, 5 COFINS give the
-- assessment its figures) and the item types (1 to 6, each feeding one line of the book).
CREATE TABLE IF NOT EXISTS LF_Tipo_Apuracao (
  ID_Tipo_Apuracao INTEGER PRIMARY KEY,
  Descricao_Tipo_Apuracao VARCHAR(50) NOT NULL
);
COMMENT ON TABLE LF_Tipo_Apuracao IS 'Tipos de Apuração';

CREATE TABLE IF NOT EXISTS LF_Tipo_Apuracao_Item (
  ID_Tipo_Apuracao_Item INTEGER PRIMARY KEY,
  Descricao_Tipo_Apuracao_Item VARCHAR(50) NOT NULL
);
COMMENT ON TABLE LF_Tipo_Apuracao_Item IS 'Tipos de Itens de Apuração';

-- The monthly tax assessments of a company, one per type, year, month and state, and their
-- itemised adjustments. The EFD file reads them: the revenue codes the run requires, the
-- other states' assessments (0015, with the company's registration as substitute taxpayer
-- there, Inscricao_Estadual_ST) and the third parties of the items' documents (0150).
CREATE TABLE IF NOT EXISTS LF_Apuracao (
  ID_LF_Apuracao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Tipo_Apuracao INTEGER NOT NULL REFERENCES LF_Tipo_Apuracao,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Saidas_no_Periodo NUMERIC(18,2),
  Total_Debitos_FCP NUMERIC(18,2),
  Total_de_Saidas_no_Periodo NUMERIC(18,2),
  Entradas_no_Periodo NUMERIC(18,2),
  Total_Creditos_FCP NUMERIC(18,2),
  Saldo_Credor_Periodo_Anterior NUMERIC(18,2),
  Total_de_Entradas_no_Periodo NUMERIC(18,2),
  Saldo_Devedor NUMERIC(18,2),
  Imposto_a_Recolher NUMERIC(18,2),
  Saldo_Credor NUMERIC(18,2),
  ID_Pais INTEGER,
  Codigo_Estado INTEGER,
  Codigo_Receita_Obrigacao_ICMS VARCHAR(10),
  Codigo_Receita_Obrigacao_FCP VARCHAR(10),
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE LF_Apuracao IS 'Apurações de Impostos';

CREATE INDEX IF NOT EXISTS IX_LF_Apuracao_Periodo ON LF_Apuracao (ID_Empresa, Ano, Mes);

ALTER TABLE LF_Apuracao ADD COLUMNS (
  Inscricao_Estadual_ST VARCHAR(20)
);

CREATE TABLE IF NOT EXISTS LF_Apuracao_Item (
  ID_LF_Apuracao INTEGER NOT NULL REFERENCES LF_Apuracao ON DELETE CASCADE,
  ID_LF_Apuracao_Item INTEGER NOT NULL,
  ID_Tipo_Apuracao_Item INTEGER REFERENCES LF_Tipo_Apuracao_Item,
  Codigo_de_Ajuste_Lancto INTEGER,
  Descricao_Apuracao_Item VARCHAR(60),
  Valor_Apuracao_Item NUMERIC(18,2),
  ID_Recebimento INTEGER REFERENCES CO_Recebimento,
  ID_Serie INTEGER,
  ID_Nota_Fiscal INTEGER,
  Filial_ID_Empresa INTEGER REFERENCES PG_Empresa,
  Filial_ID_Serie INTEGER,
  Filial_ID_Nota_Fiscal INTEGER,
  InfAdic_Numero_Doc_Arrecadacao VARCHAR(50),
  InfAdic_Numero_Processo VARCHAR(15),
  InfAdic_Indicador_de_Origem CHAR(1),
  InfAdic_Descricao_Resumida VARCHAR(50),
  InfAdic_Descricao_Complementar VARCHAR(200),
  PRIMARY KEY (ID_LF_Apuracao, ID_LF_Apuracao_Item),
  FOREIGN KEY (ID_Serie, ID_Nota_Fiscal) REFERENCES FA_Nota_Fiscal,
  FOREIGN KEY (Filial_ID_Serie, Filial_ID_Nota_Fiscal) REFERENCES FA_Nota_Fiscal
);
COMMENT ON TABLE LF_Apuracao_Item IS 'Itens de Apurações de Impostos';

-- The data warehouse's stock snapshots: stock per company, lot, product, holder and date,
-- filled outside the client; the EFD file's inventory reads them, and the accounting's inventory
-- register (the value without PIS and COFINS, and the company, lot owner and product type by
-- name, as they were on the day). A warehouse table is declared whole here: the alter step
-- takes only tables of the main database.
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.DW_Estoque (
  ID_Empresa INTEGER NOT NULL,
  ID_Produto INTEGER,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Terceiro INTEGER,
  Data_do_Estoque DATETIME NOT NULL,
  Saldo_Atual_Lote NUMERIC(18,3),
  Valor_Atual_Lote NUMERIC(18,2),
  Valor_Atual_Lote_Mat_Terceiros NUMERIC(18,2),
  Valor_Atual_Lote_sem_PIS_COFINS NUMERIC(18,2),
  Nome_Fantasia_Empresa VARCHAR(60),
  Proprietario_do_Lote VARCHAR(60),
  Descricao_Tipo_Produto VARCHAR(60)
);

-- Block C of the EFD file: the document model of each species (the company's PIS and COFINS
-- accounts and rates are CT_Parametro's).
ALTER TABLE PG_Especie ADD COLUMNS (
  Codigo_do_Modelo VARCHAR(2)
);

-- The partner responsible for the company: the Sintegra file's contact person (record 11),
-- offered when its window opens, and the director who signs the digital books.
ALTER TABLE PG_Empresa ADD COLUMNS (
  Nome_do_Socio_Responsavel VARCHAR(60)
);

-- The CIAP register's movement types.
CREATE TABLE IF NOT EXISTS LF_CIAP_Tipo_Movto (
  ID_CIAP_Tipo_Movto CHAR(2) PRIMARY KEY,
  Descr_CIAP_Tipo_Movto VARCHAR(50)
);
COMMENT ON TABLE LF_CIAP_Tipo_Movto IS 'Tipos de Movimento do CIAP';

-- The CIAP register's movements: the ICMS credit of a fixed asset taken in instalments, one row
-- per asset and movement type of a month. The EFD file's 0300 names the month's assets.
CREATE TABLE IF NOT EXISTS LF_CIAP_Movto (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_do_Bem VARCHAR(60) NOT NULL,
  ID_CIAP_Tipo_Movto CHAR(2) NOT NULL REFERENCES LF_CIAP_Tipo_Movto,
  Data_Movto DATETIME,
  Valor_ICMS_Operacao_Propria NUMERIC(18,2),
  Valor_ICMS_Subst_Tributaria NUMERIC(18,2),
  Valor_ICMS_Sobre_Frete_CT NUMERIC(18,2),
  Valor_ICMS_Diferencial_Aliquota NUMERIC(18,2),
  Numero_Parcela_do_ICMS INTEGER,
  Valor_Parcela_ICMS_Apropriacao NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto)
);
COMMENT ON TABLE LF_CIAP_Movto IS 'Movimentos do CIAP - Controle do Crédito de ICMS do Ativo Permanente';

-- The rest of the CIAP register: the month's summary of a company, the
-- invoices and receipts that document a movement and a movement's other credits. Every figure
-- is typed by the user; the EFD file's block G copies them.
CREATE TABLE IF NOT EXISTS LF_CIAP (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Saldo_Inicial_ICMS NUMERIC(18,2),
  Total_Parcelas_ICMS NUMERIC(18,2),
  Total_Saidas_Trib_e_Exportacao NUMERIC(18,2),
  Total_Saidas NUMERIC(18,2),
  Indice_Participacao_Saidas FLOAT,
  ICMS_a_ser_Apropriado NUMERIC(18,2),
  Outros_Creditos_a_ser_Apropriado NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes)
);
COMMENT ON TABLE LF_CIAP IS 'CIAP - Controle do Crédito de ICMS do Ativo Permanente';
-- A document row names an exit invoice, a goods receipt or both; 0 or empty is none.
CREATE TABLE IF NOT EXISTS LF_CIAP_Movto_Item (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_do_Bem VARCHAR(60) NOT NULL,
  ID_CIAP_Tipo_Movto CHAR(2) NOT NULL,
  ID_CIAP_Movto_Item INTEGER NOT NULL,
  ID_Serie INTEGER,
  ID_Nota_Fiscal INTEGER,
  ID_Recebimento INTEGER,
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, ID_CIAP_Movto_Item),
  FOREIGN KEY (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto) REFERENCES LF_CIAP_Movto ON DELETE CASCADE
);
COMMENT ON TABLE LF_CIAP_Movto_Item IS 'Documentos dos Movimentos do CIAP';
CREATE TABLE IF NOT EXISTS LF_CIAP_Outros_Creditos (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_do_Bem VARCHAR(60) NOT NULL,
  ID_CIAP_Tipo_Movto CHAR(2) NOT NULL,
  Numero_Parcela_do_ICMS INTEGER NOT NULL,
  Valor_Parcela_ICMS_Apropriacao NUMERIC(18,2),
  Total_Saidas_Trib_e_Exportacao NUMERIC(18,2),
  Total_Saidas NUMERIC(18,2),
  Indice_Participacao_Saidas FLOAT,
  Outros_Creditos_a_ser_Apropriado NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Numero_Parcela_do_ICMS),
  FOREIGN KEY (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto) REFERENCES LF_CIAP_Movto ON DELETE CASCADE
);
COMMENT ON TABLE LF_CIAP_Outros_Creditos IS 'Outros Créditos dos Movimentos do CIAP';
