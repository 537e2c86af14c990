-- Customers' EDI delivery schedules as the RND reader stores them: one row per schedule item
-- (transmitter, receiver, programme, previous programme and purchase order are its key), its
-- deliveries by date and its free-text observations. The rows belong to no company: the CNPJs
-- of the file say whose they are.
CREATE TABLE IF NOT EXISTS EDI_Programacao (
  ID_Programacao SERIAL PRIMARY KEY,
  CNPJ_CPF_Transmissor VARCHAR(14),
  CNPJ_CPF_Receptor VARCHAR(14),
  Programa_Identificacao VARCHAR(9),
  Programa_Data_Emissao DATETIME,
  Programa_Identificacao_Anterior VARCHAR(9),
  Programa_Data_Emissao_Anterior DATETIME,
  Pedido_de_Compra VARCHAR(12),
  Cod_Material_do_Cliente VARCHAR(30),
  Cod_Material_do_Fornecedor VARCHAR(30),
  Unidade_de_Medida VARCHAR(3),
  Tipo_de_Fornecimento VARCHAR(1),
  Ultima_NF_Data_Entrega DATETIME,
  Ultima_NF_Numero INTEGER,
  Ultima_NF_Serie VARCHAR(5),
  Ultima_NF_Data_Emissao DATETIME,
  Ultima_NF_Quantidade NUMERIC(18,3),
  Qtde_Entregue_Acumulada NUMERIC(18,3),
  Qtde_Necessaria_Acumulada NUMERIC(18,3),
  Qtde_Lote_Minimo NUMERIC(18,3),
  Data_Liberacao_Producao VARCHAR(7),
  Data_Liberacao_Materia_Prima VARCHAR(7),
  Tipo_de_Programacao VARCHAR(1),
  Pedido_da_Revenda VARCHAR(13),
  Qualificacao_da_Programacao VARCHAR(1),
  Tipo_de_Pedido_da_Revenda VARCHAR(2),
  ID_Tipo_Transporte INTEGER
);
CREATE INDEX IF NOT EXISTS IX_EDI_Programacao_Chave ON EDI_Programacao (CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, Pedido_de_Compra);

CREATE TABLE IF NOT EXISTS EDI_Programacao_Item (
  ID_Programacao INTEGER NOT NULL REFERENCES EDI_Programacao ON DELETE CASCADE,
  Data_de_Entrega DATETIME NOT NULL,
  Qtde_de_Entrega NUMERIC(18,3),
  Identificacao_de_Programacao VARCHAR(1),
  Identificacao_Programa_Atual VARCHAR(9),
  PRIMARY KEY (ID_Programacao, Data_de_Entrega)
);

CREATE TABLE IF NOT EXISTS EDI_Programacao_Observacao (
  ID_Programacao INTEGER NOT NULL REFERENCES EDI_Programacao ON DELETE CASCADE,
  ID_Observacao INTEGER NOT NULL,
  Observacao VARCHAR(40),
  PRIMARY KEY (ID_Programacao, ID_Observacao)
);

-- Customers' EDI ship notices as the RND reader stores them: one row per invoice (transmitter,
-- receiver, invoice number and issue date are its key) with its charges, withheld taxes and
-- places; its items by their number in the file, its due dates and its free-text observations.
CREATE TABLE IF NOT EXISTS EDI_Aviso_Embarque (
  ID_Aviso_Embarque SERIAL PRIMARY KEY,
  CNPJ_CPF_Transmissor VARCHAR(14),
  CNPJ_CPF_Receptor VARCHAR(14),
  CNPJ_CPF_Local_Faturamento VARCHAR(14),
  CNPJ_CPF_Local_Cobranca VARCHAR(14),
  CNPJ_CPF_Local_Entrega VARCHAR(14),
  NF_Numero INTEGER,
  NF_Serie VARCHAR(5),
  NF_Data_Emissao DATETIME,
  Data_Embarque_Mercadoria DATETIME,
  CFOP VARCHAR(5),
  ICMS_Base NUMERIC(18,2),
  ICMS_Desconto NUMERIC(18,2),
  ICMS_Valor_Total NUMERIC(18,2),
  IPI_Valor_Total NUMERIC(18,2),
  IRRF_Aliquota NUMERIC(18,2),
  IRRF_Base NUMERIC(18,2),
  IRRF_Valor_Total NUMERIC(18,2),
  ISS_Aliquota NUMERIC(18,2),
  ISS_Base NUMERIC(18,2),
  ISS_Valor_Total NUMERIC(18,2),
  INSS_Base NUMERIC(18,2),
  INSS_Valor_Total NUMERIC(18,2),
  Valor_Frete NUMERIC(18,2),
  Valor_Seguro NUMERIC(18,2),
  Valor_Despesas_Acessorias NUMERIC(18,2),
  Valor_Desconto NUMERIC(18,2),
  Valor_Total_NF NUMERIC(18,2)
);
CREATE INDEX IF NOT EXISTS IX_EDI_Aviso_Embarque_Chave ON EDI_Aviso_Embarque (CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, NF_Numero);

CREATE TABLE IF NOT EXISTS EDI_Aviso_Embarque_Item (
  ID_Aviso_Embarque INTEGER NOT NULL REFERENCES EDI_Aviso_Embarque ON DELETE CASCADE,
  ID_Aviso_Embarque_Item INTEGER NOT NULL,
  Pedido_de_Compra VARCHAR(12),
  Pedido_da_Revenda VARCHAR(13),
  Tipo_de_Fornecimento VARCHAR(1),
  CFOP_Item VARCHAR(5),
  Codigo_do_Item VARCHAR(30),
  Numero_da_Corrida VARCHAR(16),
  Numero_do_Chassi VARCHAR(17),
  Numero_Autorizacao_Faturamento VARCHAR(10),
  Codigo_Situacao_Tributaria VARCHAR(2),
  Situacao_Tributaria_Federal VARCHAR(1),
  Classificacao_Fiscal VARCHAR(10),
  Unidade_de_Medida VARCHAR(3),
  NF_Remessa_Serie VARCHAR(5),
  NF_Remessa_Numero INTEGER,
  NF_Remessa_Data_Emissao DATETIME,
  NF_Remessa_Item INTEGER,
  ICMS_Aliquota NUMERIC(18,2),
  ICMS_Desconto NUMERIC(18,2),
  ICMS_Base NUMERIC(18,2),
  ICMS_Base_Subst_Tributaria NUMERIC(18,2),
  ICMS_Valor NUMERIC(18,2),
  ICMS_Valor_Subst_Tributaria NUMERIC(18,2),
  IPI_Aliquota NUMERIC(18,2),
  IPI_Valor NUMERIC(18,2),
  Desconto_Percentual NUMERIC(18,2),
  Desconto_Valor NUMERIC(18,2),
  Valor_Mercadoria NUMERIC(18,2),
  Quantidade NUMERIC(18,3),
  Peso_Liquido NUMERIC(18,3),
  Peso_Bruto NUMERIC(18,3),
  Quantidade_Acumulada NUMERIC(18,3),
  Valor_Unitario FLOAT,
  PRIMARY KEY (ID_Aviso_Embarque, ID_Aviso_Embarque_Item)
);

CREATE TABLE IF NOT EXISTS EDI_Aviso_Embarque_Vencimento (
  ID_Aviso_Embarque INTEGER NOT NULL REFERENCES EDI_Aviso_Embarque ON DELETE CASCADE,
  Data_Vencimento DATETIME NOT NULL,
  Percentual_Desconto NUMERIC(18,2),
  PRIMARY KEY (ID_Aviso_Embarque, Data_Vencimento)
);

CREATE TABLE IF NOT EXISTS EDI_Aviso_Embarque_Observacao (
  ID_Aviso_Embarque INTEGER NOT NULL REFERENCES EDI_Aviso_Embarque ON DELETE CASCADE,
  ID_Observacao_Item INTEGER NOT NULL,
  Observacao VARCHAR(40),
  PRIMARY KEY (ID_Aviso_Embarque, ID_Observacao_Item)
);

-- Customers' daily delivery schedules, written to the server outside this client: one row per
-- item of a daily programme, its deliveries (numbered per schedule) and its free-text observations.
CREATE TABLE IF NOT EXISTS EDI_Programacao_Diaria (
  ID_Programacao_Diaria SERIAL PRIMARY KEY,
  CNPJ_CPF_Transmissor VARCHAR(14),
  CNPJ_CPF_Receptor VARCHAR(14),
  Programa_Atual_Identificacao VARCHAR(9),
  Programa_Atual_Data_Emissao DATETIME,
  Programa_Anterior_Identificacao VARCHAR(9),
  Programa_Anterior_Data_Emissao DATETIME,
  Cod_Material_do_Cliente VARCHAR(30),
  Cod_Material_do_Fornecedor VARCHAR(30),
  Ultima_NF_Numero INTEGER,
  Ultima_NF_Serie VARCHAR(5),
  Ultima_NF_Data_Emissao DATETIME,
  Ultima_NF_Data_Entrega DATETIME,
  Tipo_de_Programacao VARCHAR(1),
  Tipo_de_Fornecimento VARCHAR(1),
  Proposito_da_Transacao VARCHAR(2),
  Qtde_Entregue_Acumulada NUMERIC(18,3),
  Qtde_Necessaria_Acumulada NUMERIC(18,3),
  Unidade_de_Medida VARCHAR(3)
);
CREATE INDEX IF NOT EXISTS IX_EDI_Programacao_Diaria_Emissao ON EDI_Programacao_Diaria (Programa_Atual_Data_Emissao);

CREATE TABLE IF NOT EXISTS EDI_Programacao_Diaria_Item (
  ID_Programacao_Diaria INTEGER NOT NULL REFERENCES EDI_Programacao_Diaria ON DELETE CASCADE,
  ID_Programacao_Diaria_Item INTEGER NOT NULL,
  Data_de_Entrega DATETIME,
  Qtde_de_Entrega NUMERIC(18,3),
  Numero_do_Chassi VARCHAR(17),
  Numero_Pedido_do_Cliente VARCHAR(12),
  Numero_Pedido_do_Fornecedor VARCHAR(12),
  Descricao_do_Item VARCHAR(40),
  PRIMARY KEY (ID_Programacao_Diaria, ID_Programacao_Diaria_Item)
);

CREATE TABLE IF NOT EXISTS EDI_Programacao_Diaria_Observacao (
  ID_Programacao_Diaria INTEGER NOT NULL REFERENCES EDI_Programacao_Diaria ON DELETE CASCADE,
  ID_Observacao INTEGER NOT NULL,
  Observacao VARCHAR(40),
  PRIMARY KEY (ID_Programacao_Diaria, ID_Observacao)
);
