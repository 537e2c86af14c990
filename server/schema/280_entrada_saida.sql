-- Entry/exit types of a company with the CFOP prefixes each is valid for, the stock lookups
-- their register shows, and the species of fiscal documents.

ALTER TABLE PG_Entrada_Saida ADD COLUMNS (
  Descricao_Entrada_Saida VARCHAR(50),
  Entrada_Saida_Disponivel CHAR(1),
  ID_CE_Tipo_Movimento INTEGER REFERENCES CE_Tipo_Movimento,
  Fornecedor_Proprietario CHAR(1),
  ID_Tipo_Lote_de_Entrada INTEGER REFERENCES CE_Tipo_Lote,
  Descricao_Completa VARCHAR(200),
  Descricao_Nat_Oper_NF VARCHAR(60),
  ID_Conta_Contabil_Debito VARCHAR(30),
  ID_Conta_Contabil_Credito VARCHAR(30),
  Permite_Solicitacao_NF CHAR(1),
  Exige_Pedido_de_Compra CHAR(1),
  NF_de_Servicos CHAR(1),
  Criar_Novo_Lote CHAR(1),
  Recebimento_Inicial CHAR(1),
  ID_Tipo_Operacao_Transporte INTEGER REFERENCES PG_Tipo_Operacao_Transporte,
  ID_Entrada_Saida_Transporte INTEGER,
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil_Debito) REFERENCES CT_Plano_Conta,
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil_Credito) REFERENCES CT_Plano_Conta,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida_Transporte) REFERENCES PG_Entrada_Saida
);

-- The first digits of a CFOP (1 entry in the state, 5 exit in the state ...).
CREATE TABLE IF NOT EXISTS PG_Prefixo_CFOP (
  ID_Prefixo_CFOP INTEGER PRIMARY KEY,
  Descricao_Prefixo_CFOP VARCHAR(60)
);

-- The prefixes an entry/exit type is valid for, each with its tax situation.
CREATE TABLE IF NOT EXISTS PG_Entrada_Saida_Prefixo_CFOP (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entrada_Saida INTEGER NOT NULL,
  ID_Prefixo_CFOP INTEGER NOT NULL REFERENCES PG_Prefixo_CFOP,
  ID_Situacao_Tributaria INTEGER REFERENCES PG_Situacao_Tributaria,
  PRIMARY KEY (ID_Empresa, ID_Entrada_Saida, ID_Prefixo_CFOP),
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida
);
COMMENT ON TABLE PG_Entrada_Saida_Prefixo_CFOP IS 'Prefixos de CFOP dos Tipos de Entrada/Saída';

-- Species of fiscal documents, common to all companies.
CREATE TABLE IF NOT EXISTS PG_Especie (
  ID_Especie INTEGER PRIMARY KEY,
  Descricao_Resu_Especie VARCHAR(10) NOT NULL,
  Descricao_Especie VARCHAR(30) NOT NULL
);

-- Stock movement types and lot types (stock module), as the entry/exit types show them.
CREATE TABLE IF NOT EXISTS CE_Tipo_Movimento (
  ID_Tipo_Movimento INTEGER PRIMARY KEY,
  Descricao_Tipo_Movimento VARCHAR(50) NOT NULL,
  Descricao_Resu_Tipo_Movto VARCHAR(20) NOT NULL
);

CREATE TABLE IF NOT EXISTS CE_Tipo_Lote (
  ID_Tipo_Lote INTEGER PRIMARY KEY,
  Descricao_Tipo_Lote VARCHAR(50)
);
