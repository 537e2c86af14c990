-- The quality module's registers: material qualities with their chemical and mechanical
-- limits, grouped in subgroups and groups; the code tables of inspections, resistances,
-- tolerances, coatings, finishes and stamping grades; the tolerance and skip-lot rules; the
-- inspections that hold lots; the quality parameters of each company.

-- Quality groups: the key is numbered by the register (highest of all companies + 1).
CREATE TABLE IF NOT EXISTS CQ_Qualidade_Material_Grupo (
  ID_Qualidade_Material_Grupo INTEGER PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descr_Qualidade_Mat_Grupo VARCHAR(50),
  ID_Grupo_Produto INTEGER REFERENCES CE_Grupo_Produto,
  Ordem_no_Grupo_Produto INTEGER
);
COMMENT ON TABLE CQ_Qualidade_Material_Grupo IS 'Grupos de Qualidades de Material';

-- Subgroups belong to their group's company.
CREATE TABLE IF NOT EXISTS CQ_Qualidade_Material_SubGrupo (
  ID_Qualidade_Material_SubGrupo INTEGER PRIMARY KEY,
  Descr_Qualid_Mat_SubGrupo VARCHAR(200),
  ID_Qualidade_Material_Grupo INTEGER REFERENCES CQ_Qualidade_Material_Grupo,
  Ordem_no_Grupo_Qualidade INTEGER
);
COMMENT ON TABLE CQ_Qualidade_Material_SubGrupo IS 'Subgrupos de Qualidades de Material';

-- Written only by the link command.
CREATE TABLE IF NOT EXISTS CQ_Qualidade_Material_SubGrupo_Material (
  ID_Qualidade_Material_SubGrupo INTEGER NOT NULL REFERENCES CQ_Qualidade_Material_SubGrupo,
  ID_Qualidade_Material INTEGER NOT NULL REFERENCES CQ_Qualidade_Material,
  PRIMARY KEY (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material)
);
COMMENT ON TABLE CQ_Qualidade_Material_SubGrupo_Material IS 'Qualidades dos Subgrupos de Qualidades de Material';

-- A bound that is empty or not above zero sets no limit; values compare at 3 places.
CREATE TABLE IF NOT EXISTS CQ_Qualidade_Material (
  ID_Qualidade_Material SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Qualidade_Material VARCHAR(50),
  Controle_de_SkipLote CHAR(1),
  ID_Tipo_Resistencia INTEGER,
  Qualidade_Disponivel CHAR(1),
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  ID_Resp_Alteracao INTEGER REFERENCES CA_Entidade,
  Data_Alteracao DATETIME,
  Perc_Carbono_Min NUMERIC(12,3),
  Perc_Carbono_Max NUMERIC(12,3),
  Perc_Manganes_Min NUMERIC(12,3),
  Perc_Manganes_Max NUMERIC(12,3),
  Perc_Silicio_Min NUMERIC(12,3),
  Perc_Silicio_Max NUMERIC(12,3),
  Perc_Fosforo_Min NUMERIC(12,3),
  Perc_Fosforo_Max NUMERIC(12,3),
  Perc_Enxofre_Min NUMERIC(12,3),
  Perc_Enxofre_Max NUMERIC(12,3),
  Perc_Aluminio_Min NUMERIC(12,3),
  Perc_Aluminio_Max NUMERIC(12,3),
  Perc_Niobio_Min NUMERIC(12,3),
  Perc_Niobio_Max NUMERIC(12,3),
  Perc_Cobre_Min NUMERIC(12,3),
  Perc_Cobre_Max NUMERIC(12,3),
  Perc_Cromo_Min NUMERIC(12,3),
  Perc_Cromo_Max NUMERIC(12,3),
  Perc_Titanio_Min NUMERIC(12,3),
  Perc_Titanio_Max NUMERIC(12,3),
  Limite_Escoamento_Min INTEGER,
  Limite_Escoamento_Max INTEGER,
  Limite_Resistencia_Min INTEGER,
  Limite_Resistencia_Max INTEGER,
  Perc_Alongamento_Min NUMERIC(12,3),
  Perc_Alongamento_Max NUMERIC(12,3),
  Embutimento_Min NUMERIC(12,3),
  Embutimento_Max NUMERIC(12,3),
  Dureza_Min INTEGER,
  Dureza_Max INTEGER,
  Perc_Ferro_Min NUMERIC(12,3),
  Perc_Ferro_Max NUMERIC(12,3),
  Perc_Magnesio_Min NUMERIC(12,3),
  Perc_Magnesio_Max NUMERIC(12,3),
  Perc_Zinco_Min NUMERIC(12,3),
  Perc_Zinco_Max NUMERIC(12,3),
  Perc_Boro_Min NUMERIC(12,3),
  Perc_Boro_Max NUMERIC(12,3),
  Perc_Bismuto_Min NUMERIC(12,3),
  Perc_Bismuto_Max NUMERIC(12,3),
  Perc_Chumbo_Min NUMERIC(12,3),
  Perc_Chumbo_Max NUMERIC(12,3),
  Perc_Vanadio_Min NUMERIC(12,3),
  Perc_Vanadio_Max NUMERIC(12,3),
  Perc_Niquel_Min NUMERIC(12,3),
  Perc_Niquel_Max NUMERIC(12,3),
  Perc_Galio_Min NUMERIC(12,3),
  Perc_Galio_Max NUMERIC(12,3),
  Perc_Berilio_Min NUMERIC(12,3),
  Perc_Berilio_Max NUMERIC(12,3),
  Perc_Zirconio_Min NUMERIC(12,3),
  Perc_Zirconio_Max NUMERIC(12,3),
  Perc_Calcio_Min NUMERIC(12,3),
  Perc_Calcio_Max NUMERIC(12,3),
  Perc_Litio_Min NUMERIC(12,3),
  Perc_Litio_Max NUMERIC(12,3),
  Perc_Sodio_Min NUMERIC(12,3),
  Perc_Sodio_Max NUMERIC(12,3),
  Perc_Estanho_Min NUMERIC(12,3),
  Perc_Estanho_Max NUMERIC(12,3),
  FOREIGN KEY (ID_Empresa, ID_Tipo_Resistencia) REFERENCES CQ_Tipo_Resistencia
);
COMMENT ON TABLE CQ_Qualidade_Material IS 'Qualidades de Material';
CREATE INDEX IF NOT EXISTS IX_CQ_Qualidade_Material_Empresa ON CQ_Qualidade_Material (ID_Empresa, Descricao_Qualidade_Material);

CREATE TABLE IF NOT EXISTS CQ_Tipo_Resistencia (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Tipo_Resistencia INTEGER NOT NULL,
  Descricao_Tipo_Resistencia VARCHAR(20),
  PRIMARY KEY (ID_Empresa, ID_Tipo_Resistencia)
);
COMMENT ON TABLE CQ_Tipo_Resistencia IS 'Tipos de Resistência';

-- Inspection statuses: 1 awaiting inspection (the lot is blocked), 2 concluded.
CREATE TABLE IF NOT EXISTS CQ_Status_Inspecao (
  ID_Status_Inspecao INTEGER PRIMARY KEY,
  Descricao_Status_Inspecao VARCHAR(100)
);

CREATE TABLE IF NOT EXISTS CQ_Tipo_Inspecao (
  ID_Tipo_Inspecao INTEGER PRIMARY KEY,
  Descricao_Tipo_Inspecao VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CQ_Tipo_Tolerancia (
  ID_Tipo_Tolerancia INTEGER PRIMARY KEY,
  Descricao_Tipo_Tolerancia VARCHAR(100)
);

-- Coating codes of each company (galvanised, pre-painted ...), also served to the sales module.
CREATE TABLE IF NOT EXISTS CQ_Tipo_Revestimento (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Cod_Tipo_Revestimento VARCHAR(10) NOT NULL,
  Vlr_Ensaio_Individual INTEGER,
  Vlr_Medio_Ensaio_Triplo INTEGER,
  PRIMARY KEY (ID_Empresa, Cod_Tipo_Revestimento)
);
COMMENT ON TABLE CQ_Tipo_Revestimento IS 'Tipos de Revestimento';

CREATE TABLE IF NOT EXISTS CQ_Tipo_Acabamento (
  ID_Tipo_Acabamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descr_Tipo_Acabamento VARCHAR(100)
);
COMMENT ON TABLE CQ_Tipo_Acabamento IS 'Tipos de Acabamento';

CREATE TABLE IF NOT EXISTS CQ_Grau_Estampagem (
  ID_Grau_Estampagem SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descr_Grau_Estampagem VARCHAR(100)
);
COMMENT ON TABLE CQ_Grau_Estampagem IS 'Graus de Estampagem';

-- Dimensional tolerances of a product group, subgroup and resistance type, for a range of one
-- tolerance type, narrowed by up to two restrictions.
CREATE TABLE IF NOT EXISTS CQ_Tolerancia (
  ID_Tolerancia SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER REFERENCES CE_Grupo_Produto,
  ID_SubGrupo_Produto INTEGER REFERENCES CE_SubGrupo_Produto,
  ID_Tipo_Resistencia INTEGER,
  ID_Tipo_Tolerancia INTEGER REFERENCES CQ_Tipo_Tolerancia,
  Tolerancia_Maxima NUMERIC(12,2),
  Tolerancia_Minima NUMERIC(12,2),
  Vlr_Inicial_Tipo_Tolerancia NUMERIC(12,2),
  Vlr_Final_Tipo_Tolerancia NUMERIC(12,2),
  ID_Tipo_Restricao_1 INTEGER REFERENCES CQ_Tipo_Tolerancia,
  Valor_Inicial_Restricao_1 NUMERIC(12,2),
  Valor_Final_Restricao_1 NUMERIC(12,2),
  ID_Tipo_Restricao_2 INTEGER REFERENCES CQ_Tipo_Tolerancia,
  Valor_Inicial_Restricao_2 NUMERIC(12,2),
  Valor_Final_Restricao_2 NUMERIC(12,2),
  FOREIGN KEY (ID_Empresa, ID_Tipo_Resistencia) REFERENCES CQ_Tipo_Resistencia
);
COMMENT ON TABLE CQ_Tolerancia IS 'Tolerâncias';

-- Skip-lot of a product type bought from a supplier; frequencies 2, 4, 8, 16 and 32.
CREATE TABLE IF NOT EXISTS CQ_SkipLote (
  ID_Tipo_Produto INTEGER NOT NULL REFERENCES CE_Tipo_Produto,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Frequencia_Atual INTEGER,
  Qtde_Sem_Insp_Frequ_Atual INTEGER,
  Qtde_Insp_Efet_Frequ_Atual INTEGER,
  Qtde_Insp_Nec_Acresc_Frequ INTEGER,
  SkipLote_Ativo CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Tipo_Produto, ID_Terceiro)
);
COMMENT ON TABLE CQ_SkipLote IS 'Skip-Lote';

-- An inspection of status 1 holds its lot; status 2 concludes it for good.
CREATE TABLE IF NOT EXISTS CQ_Inspecao (
  ID_Inspecao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Observacao_Inspecao VARCHAR(200),
  ID_Status_Inspecao INTEGER REFERENCES CQ_Status_Inspecao,
  ID_Tipo_Inspecao INTEGER REFERENCES CQ_Tipo_Inspecao,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  ID_Resp_Alteracao INTEGER REFERENCES CA_Entidade,
  Data_Alteracao DATETIME,
  ID_Resp_Conclusao INTEGER REFERENCES CA_Entidade,
  Data_Conclusao DATETIME
);
COMMENT ON TABLE CQ_Inspecao IS 'Inspeções';
CREATE INDEX IF NOT EXISTS IX_CQ_Inspecao_Lote ON CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote);

-- One row of quality settings per company.
CREATE TABLE IF NOT EXISTS CQ_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Resp_Mat_Sem_Certificado INTEGER REFERENCES CA_Entidade,
  Endereco_STM400_Cosipa VARCHAR(200),
  Endereco_Rede_Impr_Certif VARCHAR(100),
  Travar_Programacao_Tol_Qualid CHAR(1),
  ID_Resp_Certif_Qualidade INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CQ_Parametro IS 'Parâmetros de Qualidade';
