-- Production order processes: the resource that stands for external processing, the
-- expedition that sends a process's material to its processor, the price of a cutting plan on
-- the processing purchase order, and the cancellation data and next-process data of plans and
-- destinations.

CREATE TABLE IF NOT EXISTS PR_Parametro (
  ID_Empresa INTEGER NOT NULL PRIMARY KEY REFERENCES PG_Empresa,
  ID_Recurso_Corte_Externo INTEGER REFERENCES PR_Recurso
);
COMMENT ON TABLE PR_Parametro IS 'Parâmetros de Produção';

ALTER TABLE PR_Expedicao ADD COLUMNS (
  ID_Ordem_Producao INTEGER,
  ID_Ordem_Producao_Proc INTEGER
);

ALTER TABLE PR_Ordem_Producao_Proc_Item ADD COLUMNS (
  Preco_Unit_Proc_Item NUMERIC(18,6),
  Motivo_Cancelamento VARCHAR(100),
  Data_Cancelamento DATETIME
);

ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  ID_Tipo_Processo INTEGER REFERENCES PR_Tipo_Processo,
  ID_Almoxarifado_Filho INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Filho INTEGER REFERENCES PG_Terceiro,
  Descricao_Destino VARCHAR(100),
  Motivo_Cancelamento VARCHAR(100),
  Data_Cancelamento DATETIME
);
