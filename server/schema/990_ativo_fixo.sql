-- Fixed assets: the registers the asset refers to (departments, depreciation units, groups,
-- subgroups, movement types), the assets of each company and their movements, which only the
-- server's commands write.

CREATE TABLE IF NOT EXISTS AF_Departamento (
  ID_Departamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  Descricao_Departamento VARCHAR(50)
);
COMMENT ON TABLE AF_Departamento IS 'Departamentos de Ativos Fixos';

CREATE TABLE IF NOT EXISTS AF_Unidade_Depreciacao (
  ID_Unidade_Depreciacao SERIAL PRIMARY KEY,
  Descricao_Unidade_Depreciacao VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS AF_Grupo (
  ID_Grupo_Ativo_Fixo SERIAL PRIMARY KEY,
  Descricao_Grupo_Ativo_Fixo VARCHAR(50),
  Percentual_Depreciacao NUMERIC(6,2),
  ID_Unidade_Depreciacao INTEGER REFERENCES AF_Unidade_Depreciacao
);
COMMENT ON TABLE AF_Grupo IS 'Grupos de Ativo Fixo';

-- The two account codes are of the current company's chart (CT_Plano_Conta is kept per company).
CREATE TABLE IF NOT EXISTS AF_SubGrupo (
  ID_SubGrupo_Ativo_Fixo SERIAL PRIMARY KEY,
  ID_Grupo_Ativo_Fixo INTEGER REFERENCES AF_Grupo,
  Descricao_SubGrupo_Ativo_Fixo VARCHAR(50),
  ID_CContabil_Depreciacao VARCHAR(20),
  ID_CContabil_Fundo_Depreciacao VARCHAR(20)
);
COMMENT ON TABLE AF_SubGrupo IS 'SubGrupos de Ativo Fixo';

CREATE TABLE IF NOT EXISTS AF_Tipo_Movimento (
  ID_AF_Tipo_Movimento INTEGER PRIMARY KEY,
  Descr_AF_Tipo_Movimento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS AF_Ativo_Fixo (
  ID_Ativo_Fixo SERIAL PRIMARY KEY,
  Identificador VARCHAR(7),
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto INTEGER REFERENCES CE_Produto,
  ID_Departamento INTEGER REFERENCES AF_Departamento,
  Data_Aquisicao DATETIME,
  Valor_Aquisicao NUMERIC(18,2),
  Propriedade_Atual VARCHAR(50),
  Observacao VARCHAR(200),
  Data_da_Baixa DATETIME,
  ID_SubGrupo_Ativo_Fixo INTEGER REFERENCES AF_SubGrupo,
  Perc_Depreciacao_Especifica NUMERIC(6,2),
  ID_Unidade_Depreciacao INTEGER REFERENCES AF_Unidade_Depreciacao,
  CIAP_Total_ICMS_a_Recuperar NUMERIC(18,2)
);
COMMENT ON TABLE AF_Ativo_Fixo IS 'Ativos Fixos';

-- A movement's type gives its direction (entries 1, 5, 8, 10; exits 2, 3, 4, 6, 9, 11); the
-- receipt item it came from, or the invoice item it left by, when it has one.
CREATE TABLE IF NOT EXISTS AF_Ativo_Fixo_Movimento (
  ID_AF_Movimento SERIAL PRIMARY KEY,
  ID_Ativo_Fixo INTEGER REFERENCES AF_Ativo_Fixo,
  Data_do_Movimento DATETIME,
  ID_AF_Tipo_Movimento INTEGER REFERENCES AF_Tipo_Movimento,
  Valor_do_Movimento NUMERIC(18,2),
  ID_Recebimento INTEGER REFERENCES CO_Recebimento,
  ID_Recebimento_Item INTEGER,
  ID_Serie INTEGER,
  ID_Nota_Fiscal INTEGER,
  ID_Nota_Fiscal_Item INTEGER
);
COMMENT ON TABLE AF_Ativo_Fixo_Movimento IS 'Movimentos de Ativos Fixos';

-- IT service requests: the types (1 support, 2 development) with their numbered categories, and
-- the users' requests to the IT staff, pending until a solution date finalises them.
CREATE TABLE IF NOT EXISTS IT_Tipo_Solicitacao (
  ID_IT_Tipo_Solicitacao INTEGER PRIMARY KEY,
  Descr_IT_Tipo_Solicitacao VARCHAR(50)
);
COMMENT ON TABLE IT_Tipo_Solicitacao IS 'Tipos de Solicitação';

CREATE TABLE IF NOT EXISTS IT_Tipo_Solicitacao_Item (
  ID_IT_Tipo_Solicitacao INTEGER NOT NULL REFERENCES IT_Tipo_Solicitacao,
  ID_IT_Tipo_Solicitacao_Item INTEGER NOT NULL,
  Descr_IT_Tipo_Solicitacao_Item VARCHAR(50),
  PRIMARY KEY (ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item)
);
COMMENT ON TABLE IT_Tipo_Solicitacao_Item IS 'Itens da Solicitação';

CREATE TABLE IF NOT EXISTS IT_Solicitacao (
  ID_IT_Solicitacao SERIAL PRIMARY KEY,
  ID_IT_Tipo_Solicitacao INTEGER NOT NULL REFERENCES IT_Tipo_Solicitacao,
  ID_IT_Tipo_Solicitacao_Item INTEGER NOT NULL,
  ID_Resp_Solicitacao INTEGER NOT NULL REFERENCES CA_Entidade,
  Data_Solicitacao DATETIME NOT NULL,
  Descr_Problema_ou_Necessidade VARCHAR(2000) NOT NULL,
  Prioridade_para_Atendimento INTEGER,
  Previsao_para_Atendimento DATE,
  ID_Resp_Solucao INTEGER REFERENCES CA_Entidade,
  Data_Solucao DATETIME,
  Descricao_Solucao VARCHAR(2000),
  FOREIGN KEY (ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item) REFERENCES IT_Tipo_Solicitacao_Item
);
COMMENT ON TABLE IT_Solicitacao IS 'Solicitações de TI';
