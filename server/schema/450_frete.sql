-- Freight: what each carrier charges for a kind of haul (per ton or per trip), the per-ton
-- costs it agreed with single third parties, and what the consolidated freight report reads of
-- the goods receipts and truck loadings.

-- A row per carrier, transport type, operation type, product subgroup, destination
-- municipality and truck type; exactly one of the two costs is above zero.
CREATE TABLE IF NOT EXISTS PG_Transportadora_Valor_Frete (
  ID_Transportadora INTEGER NOT NULL REFERENCES PG_Transportadora,
  ID_Tipo_Transporte INTEGER NOT NULL REFERENCES PG_Tipo_Transporte,
  ID_Tipo_Operacao_Transporte INTEGER NOT NULL REFERENCES PG_Tipo_Operacao_Transporte,
  ID_SubGrupo_Produto INTEGER NOT NULL REFERENCES CE_SubGrupo_Produto,
  ID_Pais INTEGER NOT NULL REFERENCES PG_Pais,
  Codigo_Estado INTEGER NOT NULL,
  ID_Municipio INTEGER NOT NULL,
  ID_Tipo_Caminhao INTEGER NOT NULL REFERENCES PG_Tipo_Caminhao,
  Custo_Unitario_por_Tonelada NUMERIC(18,2),
  Custo_Total_por_Viagem NUMERIC(18,2),
  ID_Resp_Inclusao_Alteracao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao_Alteracao DATETIME,
  PRIMARY KEY (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao),
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Transportadora_Valor_Frete IS 'Valores de Frete das Transportadoras';
CREATE INDEX IF NOT EXISTS IX_PG_Transportadora_Valor_Frete_Custo ON PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada);

-- The per-ton cost of a freight-table row agreed for one third party.
CREATE TABLE IF NOT EXISTS PG_Transportadora_Valor_Frete_Terceiro (
  ID_Transportadora INTEGER NOT NULL REFERENCES PG_Transportadora,
  ID_Tipo_Transporte INTEGER NOT NULL REFERENCES PG_Tipo_Transporte,
  ID_Tipo_Operacao_Transporte INTEGER NOT NULL REFERENCES PG_Tipo_Operacao_Transporte,
  ID_SubGrupo_Produto INTEGER NOT NULL REFERENCES CE_SubGrupo_Produto,
  ID_Pais INTEGER NOT NULL REFERENCES PG_Pais,
  Codigo_Estado INTEGER NOT NULL,
  ID_Municipio INTEGER NOT NULL,
  ID_Tipo_Caminhao INTEGER NOT NULL REFERENCES PG_Tipo_Caminhao,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Custo_Unitario_por_Tonelada NUMERIC(18,2) NOT NULL,
  ID_Resp_Inclusao_Alteracao INTEGER NOT NULL REFERENCES CA_Entidade,
  Data_Inclusao_Alteracao DATETIME NOT NULL,
  PRIMARY KEY (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, ID_Terceiro),
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Transportadora_Valor_Frete_Terceiro IS 'Valores de Frete das Transportadoras por Terceiro';

-- A goods receipt's transport: the carrier, the gate entry of the truck, who pays the freight
-- (2: the receiving company), when it entered the books and its freight cost.
ALTER TABLE CO_Recebimento ADD COLUMNS (
  ID_Transportadora INTEGER REFERENCES PG_Transportadora,
  ID_PT_Entrada_Saida INTEGER,
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  Data_Entrada_NF_Receb DATETIME,
  Custo_Frete_NF_Receb NUMERIC(18,2)
);

ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  Quantidade_Recebida NUMERIC(18,3),
  Quantidade_Bruta_Recebida NUMERIC(18,3),
  Outras_Despesas_Acessorias NUMERIC(18,2)
);

