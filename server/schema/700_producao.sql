-- Production: orders on one initial lot, their processes on the plant's resources, the cutting
-- plans of a process with their destinations and lengths, the receipts of what was made, the
-- resources' events, and the code registers these windows look up.

CREATE TABLE IF NOT EXISTS PR_Status_Ordem_Producao (
  ID_Status_Ordem_Producao INTEGER NOT NULL PRIMARY KEY,
  Descr_Status_Ordem_Producao VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PR_Status_Processo (
  ID_Status_Processo INTEGER NOT NULL PRIMARY KEY,
  Descricao_Status_Processo VARCHAR(50) NOT NULL
);

-- Process types belong to a company; the server numbers them.
CREATE TABLE IF NOT EXISTS PR_Tipo_Processo (
  ID_Tipo_Processo SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Resumida_Processo VARCHAR(20) NOT NULL,
  Descricao_Processo VARCHAR(50) NOT NULL
);
COMMENT ON TABLE PR_Tipo_Processo IS 'Tipos de Processo';

-- Types 1 (a sales-order delivery), 2 (the next process) and 3 (stock) have fixed meanings.
CREATE TABLE IF NOT EXISTS PR_Tipo_Destino (
  ID_Tipo_Destino INTEGER NOT NULL PRIMARY KEY,
  Descricao_Tipo_Destino VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PR_Recurso (
  ID_Recurso SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Recurso VARCHAR(60),
  Descricao_Resu_Recurso VARCHAR(20),
  Recurso_Disponivel CHAR(1),
  Producao_On_Line CHAR(1),
  Perc_Maximo_Geracao_SubProduto NUMERIC(6,2)
);
COMMENT ON TABLE PR_Recurso IS 'Recursos';

CREATE TABLE IF NOT EXISTS PR_Ordem_Producao (
  ID_Ordem_Producao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Serie_Lote_Inicial CHAR(1),
  ID_Lote_Inicial INTEGER,
  ID_Almoxarifado_Inicial INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Inicial INTEGER REFERENCES PG_Terceiro,
  Qtde_Produto_Lote_Inicial NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  Data_Ordem_Producao DATETIME,
  ID_Resp_Ordem_Producao INTEGER REFERENCES CA_Entidade,
  ID_Status_Ordem_Producao INTEGER REFERENCES PR_Status_Ordem_Producao,
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PR_Ordem_Producao IS 'Ordens de Produção';
-- The production order search by period.
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Producao_Data ON PR_Ordem_Producao (ID_Empresa, Data_Ordem_Producao);
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Producao_Lote ON PR_Ordem_Producao (ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial);

CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Processo (
  ID_Ordem_Producao INTEGER NOT NULL,
  ID_Ordem_Producao_Proc INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Processo_Interno CHAR(1),
  ID_Terceiro_Processo INTEGER REFERENCES PG_Terceiro,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Tipo_Processo INTEGER REFERENCES PR_Tipo_Processo,
  Observacao_Processo VARCHAR(100),
  Serie_Lote_Pai CHAR(1),
  ID_Lote_Pai INTEGER,
  ID_Almoxarifado_Pai INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Pai INTEGER REFERENCES PG_Terceiro,
  Codigo_Unidade CHAR(3),
  Qtde_Processo_Prod_Lote_Pai NUMERIC(18,3),
  ID_Recurso INTEGER REFERENCES PR_Recurso,
  ID_Status_Processo INTEGER REFERENCES PR_Status_Processo,
  Data_Inicio_Processo DATETIME,
  Data_Finalizacao_Processo DATETIME,
  Data_Conclusao_Processo DATETIME,
  Prioridade_Producao_Processo INTEGER,
  ID_Pedido_Compra INTEGER,
  Qtde_Puxadas_Processo INTEGER,
  Diametro_Interno_Processo INTEGER,
  Altura_Processo INTEGER,
  ID_Expedicao INTEGER,
  Data_Previsao_Processo DATETIME,
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  Producao_Qtde_Inicial_Lote_Pai NUMERIC(18,3),
  Qtde_Bruta_Lote_Pai NUMERIC(18,3),
  Qtde_Pecas_Lote_Pai INTEGER,
  Qtde_Fardos_Lote_Pai INTEGER,
  Perc_Maximo_Geracao_SubProduto NUMERIC(6,2),
  PRIMARY KEY (ID_Ordem_Producao, ID_Ordem_Producao_Proc),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PR_Ordem_Producao_Processo IS 'Processos de Ordens de Produção';
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Producao_Processo_Lote ON PR_Ordem_Producao_Processo (ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai);

-- The cutting plans of a process.
CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Proc_Item (
  ID_Ordem_Producao INTEGER NOT NULL,
  ID_Ordem_Producao_Proc INTEGER NOT NULL,
  ID_Ordem_Producao_Proc_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto_Filho INTEGER REFERENCES CE_Produto,
  Descricao_Plano_Corte VARCHAR(100),
  Quantidade_Proc_Item NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  Qtde_Pecas_Proc_Item INTEGER,
  ID_Pedido_Compra INTEGER,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PR_Ordem_Producao_Proc_Item IS 'Itens de Processos de Ordens de Produção';

-- Where the output of a cutting plan goes: a child lot for a sales-order delivery, the next
-- process or stock.
CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Proc_Item_Destino (
  ID_OP_Proc_Item_Destino SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Ordem_Producao INTEGER,
  ID_Ordem_Producao_Processo INTEGER,
  ID_Ordem_Producao_Proc_Item INTEGER,
  ID_Tipo_Destino INTEGER REFERENCES PR_Tipo_Destino,
  Serie_Lote_Filho CHAR(1),
  ID_Lote_Filho INTEGER,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Entrega_Item_PV DATE,
  Qtde_OP_Proc_Item_Destino NUMERIC(18,3),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE PR_Ordem_Producao_Proc_Item_Destino IS 'Destinos de Ordens de Produção';
-- What a delivery (order, item, date) has under way here: the delivery position sums it per delivery.
CREATE INDEX IF NOT EXISTS IX_PR_OP_Proc_Item_Destino_Entrega ON PR_Ordem_Producao_Proc_Item_Destino (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV);

-- The lengths of a destination.
CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Proc_Item_Destino_Compr (
  ID_Ordem_Producao INTEGER NOT NULL,
  ID_Ordem_Producao_Processo INTEGER NOT NULL,
  ID_Ordem_Producao_Proc_Item INTEGER NOT NULL,
  ID_OP_Proc_Item_Destino INTEGER NOT NULL,
  Ordem_Prod_Proc_Item_Compr NUMERIC(18,2) NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Qtde_Proc_Item_Compr NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  Codigo_Material_Cliente VARCHAR(30),
  PRIMARY KEY (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino,
               Ordem_Prod_Proc_Item_Compr),
               FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PR_Ordem_Producao_Proc_Item_Destino_Compr IS 'Comprimentos de Destinos de Ordens de Produção';

CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Receb (
  ID_Ordem_Producao_Receb SERIAL PRIMARY KEY,
  ID_Ordem_Producao INTEGER,
  ID_Ordem_Producao_Proc INTEGER,
  ID_Status_OP_Receb INTEGER REFERENCES PR_Status_Ordem_Producao_Receb
);
COMMENT ON TABLE PR_Ordem_Producao_Receb IS 'Recebimentos da Produção';

CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_Receb_Item (
  ID_Ordem_Producao_Receb INTEGER NOT NULL,
  ID_Ordem_Producao_Receb_Item INTEGER NOT NULL,
  ID_Ordem_Producao_Proc_Item INTEGER,
  PRIMARY KEY (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item)
);

-- Events of a resource: 20 production (with its quantity), 100 start and 200 end of shift.
CREATE TABLE IF NOT EXISTS PR_Recurso_Evento (
  ID_Recurso_Evento SERIAL PRIMARY KEY,
  ID_Recurso INTEGER REFERENCES PR_Recurso,
  ID_Tipo_Evento INTEGER REFERENCES PR_Tipo_Evento,
  Data_Inicio_Evento DATETIME,
  Data_Final_Evento DATETIME,
  ID_Ordem_Producao INTEGER,
  ID_Ordem_Producao_Proc INTEGER,
  ID_Operador INTEGER,
  Numero_Registro_Operador INTEGER,
  Observacao_Evento VARCHAR(200),
  Quantidade_Produzida NUMERIC(15,3)
);
COMMENT ON TABLE PR_Recurso_Evento IS 'Eventos de Recursos';

-- A customer's technical sheet may demand the cut order of third parties' material on the lot.
ALTER TABLE VD_Ficha_Tecnica_Cliente ADD COLUMNS (
  Exigir_Ordem_Corte_Mat_Terceiros CHAR(1)
);
