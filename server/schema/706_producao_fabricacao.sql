-- The shop floor: the event types a resource records, the inspection items of an order
-- process, and what the inspections and events read of the destinations.

-- Event types of the resources. 20 production, 100 start and 200 end of shift have a fixed
-- meaning; Lancto_Somente_por_OP 'S' for types recorded only against an order process,
-- Permitir_Alterar_Data_Lancto 'N' when the start takes the clock's moment.
CREATE TABLE IF NOT EXISTS PR_Tipo_Evento (
  ID_Tipo_Evento INTEGER PRIMARY KEY,
  Descricao_Tipo_Evento VARCHAR(50) NOT NULL,
  Disponivel CHAR(1),
  Lancto_Somente_por_OP CHAR(1),
  Permitir_Alterar_Data_Lancto CHAR(1)
);

-- One event of a type starts once at a given moment on a resource.
CREATE UNIQUE INDEX IF NOT EXISTS UX_PR_Recurso_Evento_Inicio ON PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento);

-- The dimensional inspections of an order process: up to three per item (pallet or piece).
CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Processo_Inspecao (
  ID_Ordem_Producao INTEGER NOT NULL,
  ID_Ordem_Producao_Proc INTEGER NOT NULL,
  ID_Estrado_ou_Peca INTEGER NOT NULL,
  Quantidade_Estrado_ou_Peca NUMERIC(18,3),
  Inspecao01_Espessura NUMERIC(18,2),
  Inspecao01_Largura NUMERIC(18,2),
  Inspecao01_Comprimento NUMERIC(18,2),
  Inspecao01_Diametro_Interno INTEGER,
  Inspecao01_Laudo VARCHAR(3),
  Inspecao01_Observacao VARCHAR(50),
  Inspecao02_Espessura NUMERIC(18,2),
  Inspecao02_Largura NUMERIC(18,2),
  Inspecao02_Comprimento NUMERIC(18,2),
  Inspecao02_Diametro_Interno INTEGER,
  Inspecao02_Laudo VARCHAR(3),
  Inspecao02_Observacao VARCHAR(50),
  Inspecao03_Espessura NUMERIC(18,2),
  Inspecao03_Largura NUMERIC(18,2),
  Inspecao03_Comprimento NUMERIC(18,2),
  Inspecao03_Diametro_Interno INTEGER,
  Inspecao03_Laudo VARCHAR(3),
  Inspecao03_Observacao VARCHAR(50),
  PRIMARY KEY (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca)
);

-- A destination's child-lot length and the pallets or bales it needs come with the destination
-- (707_producao_destinos.sql).
