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
