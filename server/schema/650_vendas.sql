-- Sales: the order types, statuses and cancellation reasons, the company's sales parameters,
-- the sales order header and its items, and what the order window reads of other areas.

-- Order types; the code is typed by the user and some ids have fixed roles in the programs
-- (2 and 5 exchange, 4 and 5 delivered to the customer, 6 processing, 8 transfer, …).
CREATE TABLE IF NOT EXISTS VD_Tipo_Pedido (
  ID_Tipo_Pedido_Venda INTEGER PRIMARY KEY,
  Descricao_Tipo_Pedido_Venda VARCHAR(50) NOT NULL,
  Tipo_Pedido_Venda_Disponivel CHAR(1) NOT NULL,
  Ordem_de_Visualizacao INTEGER
);

-- Order statuses: 1 not finalised, 2 to 4 awaiting management, credit and board, 5 closed,
-- 6 to 8 reproved, 9 approved, 10 closed with invoices.
CREATE TABLE IF NOT EXISTS VD_Status_Pedido (
  ID_Status_Pedido_Venda INTEGER PRIMARY KEY,
  Descr_Status_Pedido_Venda VARCHAR(30) NOT NULL
);

CREATE TABLE IF NOT EXISTS VD_Motivo_Cancelamento (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Motivo_Cancelamento INTEGER NOT NULL,
  Descr_Motivo_Cancelamento VARCHAR(50) NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Motivo_Cancelamento)
);
COMMENT ON TABLE VD_Motivo_Cancelamento IS 'Motivos de Cancelamento';

-- One row per company: who approves sales orders at each level and the limits the order
-- windows read. EMail_Resp_Liquid_Cancel_PV holds logins separated by ";".
CREATE TABLE IF NOT EXISTS VD_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Responsavel_Gerencia INTEGER REFERENCES CA_Entidade,
  ID_Responsavel_Credito INTEGER REFERENCES CA_Entidade,
  ID_Responsavel_Diretoria INTEGER REFERENCES CA_Entidade,
  ID_Resp_Padrao_Alteracao_PV INTEGER REFERENCES CA_Entidade,
  ID_Responsavel_Suprimentos INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprov_PV_Nao_Disp INTEGER REFERENCES CA_Entidade,
  Valor_Minimo_Duplicata_PV NUMERIC(18,2),
  Dias_Sem_Prod_Aprov_Diretoria INTEGER,
  Perc_Tolerancia_Liquidacao_PV NUMERIC(6,2),
  Qtde_Horas_Desat_Reserva_Repr INTEGER,
  EMail_Resp_Liquid_Cancel_PV VARCHAR(200)
);
COMMENT ON TABLE VD_Parametro IS 'Parâmetros de Vendas';

-- The sales order header. The columns the window requires are checked by the client; rows
-- written by other areas' documents may leave them empty.
CREATE TABLE IF NOT EXISTS VD_Pedido (
  ID_Pedido_Venda SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Terceiro_Entrega INTEGER REFERENCES PG_Terceiro,
  ID_Representante INTEGER REFERENCES PG_Representante,
  ID_Destino_Venda INTEGER,
  Data_Emissao_PV DATETIME,
  ID_Responsavel_Emissao_PV INTEGER REFERENCES CA_Entidade,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  ID_Tipo_Distribuicao INTEGER REFERENCES PG_Tipo_Distribuicao,
  Pedido_Compra_Cliente VARCHAR(30),
  Observacoes_PV VARCHAR(200),
  ID_Status_Pedido_Venda INTEGER REFERENCES VD_Status_Pedido,
  ID_Resp_Aprovacao_Gerencia INTEGER REFERENCES CA_Entidade,
  Data_Aprovacao_Gerencia DATETIME,
  ID_Resp_Aprovacao_Credito INTEGER REFERENCES CA_Entidade,
  Data_Aprovacao_Credito DATETIME,
  ID_Resp_Aprovacao_Diretoria INTEGER REFERENCES CA_Entidade,
  Data_Aprovacao_Diretoria DATETIME,
  Perc_Comissao_Comprador_PV NUMERIC(6,2),
  ID_Tipo_Pedido_Venda INTEGER REFERENCES VD_Tipo_Pedido,
  PV_Bloqueado_Credito CHAR(1),
  Motivo_Bloqueio_Credito VARCHAR(100),
  ID_Resp_Bloqueio_Credito INTEGER REFERENCES CA_Entidade,
  Data_Alteracao_PV DATETIME,
  Motivo_Alteracao_PV VARCHAR(100),
  ID_Resp_Alteracao_PV INTEGER REFERENCES CA_Entidade,
  ID_Troca INTEGER,
  Liberado_para_Expedicao CHAR(1),
  ID_Empresa_Fat_Transferencia INTEGER REFERENCES PG_Empresa,
  Valor_Min_Dupl_Liberado_PV CHAR(1),
  Valor_Min_Dupl_Liberado_Fat CHAR(1),
  Data_Emissao_Confirmacao_PV DATETIME,
  ID_Resp_Emissao_Confirmacao_PV INTEGER REFERENCES CA_Entidade,
  ID_Resp_Devolucao_PV INTEGER REFERENCES CA_Entidade,
  Data_Devolucao_PV DATETIME,
  Motivo_Devolucao_PV VARCHAR(600),
  ID_Origem_Compra INTEGER REFERENCES PG_Origem_Compra,
  Data_Competencia_PV DATETIME,
  FOREIGN KEY (ID_Empresa, ID_Destino_Venda) REFERENCES PG_Destino_Venda
);
COMMENT ON TABLE VD_Pedido IS 'Pedidos de Venda';
-- The sales order searches by period, and by customer (and period).
CREATE INDEX IF NOT EXISTS IX_VD_Pedido_Emissao ON VD_Pedido (ID_Empresa, Data_Emissao_PV);
CREATE INDEX IF NOT EXISTS IX_VD_Pedido_Terceiro ON VD_Pedido (ID_Terceiro, Data_Emissao_PV);
CREATE INDEX IF NOT EXISTS IX_VD_Pedido_Empresa_Status ON VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda);

-- Item statuses: 1 pending (active), 2 cancelled, 3 served. Only an active item changes.
CREATE TABLE IF NOT EXISTS VD_Status_Pedido_Item (
  ID_Status_Pedido_Item INTEGER PRIMARY KEY,
  Descr_Status_Pedido_Item VARCHAR(30) NOT NULL
);

-- The items of an order, as the item window keeps them: product, the dimensions and
-- properties the customer ordered, quantities, prices, taxes, commission and cancellation. An item is
-- invoiced by quantity (Faturamento_por_Pecas 'N') or by pieces ('S': Qtde_Pecas_Item_PV); a
-- served item with a cancellation responsible was liquidated by force. Measures in mm,
-- weights in tonnes.
CREATE TABLE IF NOT EXISTS VD_Pedido_Item (
  ID_Pedido_Venda INTEGER NOT NULL REFERENCES VD_Pedido ON DELETE CASCADE,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Status_Pedido_Item INTEGER REFERENCES VD_Status_Pedido_Item,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Codigo_Unidade_PV VARCHAR(3),
  Codigo_Material_no_Cliente VARCHAR(30),
  Pedido_Compra_Item_Cliente INTEGER,
  Descricao_Material_PV VARCHAR(80),
  Descr_Compl_Item_PV VARCHAR(40),
  ID_Qualidade_Material_PV INTEGER REFERENCES CQ_Qualidade_Material,
  ID_Produto_Fat_Transferencia INTEGER REFERENCES CE_Produto,
  Espessura_PV NUMERIC(18,2),
  Largura_PV NUMERIC(18,2),
  Comprimento_PV NUMERIC(18,2),
  Base_PV NUMERIC(18,2),
  Aba_PV NUMERIC(18,2),
  Abinha_PV NUMERIC(18,2),
  Diametro_PV NUMERIC(18,2),
  Espessura_Maximo_PV NUMERIC(18,2),
  Espessura_Minimo_PV NUMERIC(18,2),
  Largura_Maximo_PV NUMERIC(18,2),
  Largura_Minimo_PV NUMERIC(18,2),
  Comprimento_Maximo_PV NUMERIC(18,2),
  Comprimento_Minimo_PV NUMERIC(18,2),
  Base_Maximo_PV NUMERIC(18,2),
  Base_Minimo_PV NUMERIC(18,2),
  Aba_Maximo_PV NUMERIC(18,2),
  Aba_Minimo_PV NUMERIC(18,2),
  Abinha_Maximo_PV NUMERIC(18,2),
  Abinha_Minimo_PV NUMERIC(18,2),
  Diametro_Maximo_PV NUMERIC(18,2),
  Diametro_Minimo_PV NUMERIC(18,2),
  Ondulacao_PV INTEGER,
  Rebarba_PV NUMERIC(6,2),
  Empeno_Lateral_PV NUMERIC(6,2),
  Superficie_Item_PV VARCHAR(10),
  Dureza_Item_PV VARCHAR(20),
  Lim_Escoamento_PV VARCHAR(20),
  Lim_Resistencia_PV VARCHAR(20),
  Perc_Alongamento_PV VARCHAR(20),
  Embutimento_Item_PV VARCHAR(20),
  Perc_Carbono_PV VARCHAR(20),
  Perc_Manganes_PV VARCHAR(20),
  Perc_Silicio_PV VARCHAR(20),
  Perc_Fosforo_PV VARCHAR(20),
  Perc_Enxofre_PV VARCHAR(20),
  Perc_Aluminio_PV VARCHAR(20),
  Perc_Niobio_PV VARCHAR(20),
  Perc_Cobre_PV VARCHAR(20),
  Perc_Cromo_PV VARCHAR(20),
  Perc_Ferro_PV VARCHAR(20),
  Perc_Magnesio_PV VARCHAR(20),
  Perc_Zinco_PV VARCHAR(20),
  Perc_Boro_PV VARCHAR(20),
  Perc_Bismuto_PV VARCHAR(20),
  Perc_Chumbo_PV VARCHAR(20),
  Perc_Vanadio_PV VARCHAR(20),
  Perc_Niquel_PV VARCHAR(20),
  Perc_Galio_PV VARCHAR(20),
  Perc_Berilio_PV VARCHAR(20),
  Perc_Titanio_PV VARCHAR(20),
  Perc_Zirconio_PV VARCHAR(20),
  Perc_Litio_PV VARCHAR(20),
  Perc_Sodio_PV VARCHAR(20),
  Perc_Calcio_PV VARCHAR(20),
  Perc_Estanho_PV VARCHAR(20),
  Cod_Tipo_Revestimento VARCHAR(10),
  Revest_Espessura_Camada_PV VARCHAR(20),
  ID_Tipo_Acabamento INTEGER REFERENCES CQ_Tipo_Acabamento,
  ID_Grau_Estampagem INTEGER REFERENCES CQ_Grau_Estampagem,
  ID_Embalagem INTEGER REFERENCES PG_Embalagem,
  Diametro_Interno_Min_PV NUMERIC(18,2),
  Diametro_Interno_Max_PV NUMERIC(18,2),
  Diametro_Externo_Min_PV NUMERIC(18,2),
  Diametro_Externo_Max_PV NUMERIC(18,2),
  Peso_Maximo_Rolo_PV NUMERIC(18,3),
  Peso_Minimo_Rolo_PV NUMERIC(18,3),
  Peso_Maximo_Palete_PV NUMERIC(18,3),
  Aplicacao_Final_PV VARCHAR(100),
  Processamento_Cliente_PV VARCHAR(100),
  Alternativas_PV VARCHAR(100),
  Observacao_PV VARCHAR(400),
  Observacao_Certificado VARCHAR(200),
  Emitir_Certificado CHAR(1),
  Qtde_Total_Pedida_Item_PV NUMERIC(18,3),
  Qtde_Total_Atendida_Item_PV NUMERIC(18,3),
  Qtde_Pecas_Item_PV INTEGER,
  Faturamento_por_Pecas CHAR(1),
  Valor_Unitario_Item_PV FLOAT,
  Valor_Total_PV NUMERIC(18,2),
  Valor_Atendido_Item_PV NUMERIC(18,2),
  Preco_Complementar_Item_PV NUMERIC(18,2),
  Aliquota_ICMS_Item_PV NUMERIC(6,2),
  Aliquota_IPI_Item_PV NUMERIC(6,2),
  Reducao_ICMS_Item_PV NUMERIC(6,2),
  ICMS_Interest_Perc_FCP NUMERIC(6,2),
  Percentual_Comissao_Venda NUMERIC(6,2),
  ID_Resp_Alt_Comissao_Venda INTEGER REFERENCES CA_Entidade,
  Data_Alteracao_Comissao_Venda DATETIME,
  Data_Cancelamento_Item_PV DATETIME,
  ID_Resp_Cancelamento_Item_PV INTEGER REFERENCES CA_Entidade,
  ID_Motivo_Cancel_Item_PV INTEGER,
  Saldo_Atual_Pend_Programacao NUMERIC(18,3),
  Saldo_Atual_Disponivel_Estoque NUMERIC(18,3),
  PRIMARY KEY (ID_Pedido_Venda, ID_Pedido_Venda_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade_PV) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade),
  FOREIGN KEY (ID_Empresa, Cod_Tipo_Revestimento) REFERENCES CQ_Tipo_Revestimento,
  FOREIGN KEY (ID_Empresa, ID_Motivo_Cancel_Item_PV) REFERENCES VD_Motivo_Cancelamento
);
COMMENT ON TABLE VD_Pedido_Item IS 'Itens de Pedidos de Venda';
-- The sales order search by the customer's material code.
CREATE INDEX IF NOT EXISTS IX_VD_Pedido_Item_Material ON VD_Pedido_Item (Codigo_Material_no_Cliente);
CREATE INDEX IF NOT EXISTS IX_VD_Pedido_Item_Produto ON VD_Pedido_Item (ID_Produto, ID_Status_Pedido_Item);

-- The delivery dates of an item, with what was ordered and served for each date; status 1
-- active, 2 liquidated, 3 cancelled.
CREATE TABLE IF NOT EXISTS VD_Pedido_Item_Entrega (
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  Data_Entrega_Item_PV DATE NOT NULL,
  Quantidade_Pedida_Item_PV NUMERIC(18,3),
  Quantidade_Atendida_Item_PV NUMERIC(18,3),
  Entrega_Confirmada CHAR(1),
  Data_Confirmacao DATETIME,
  ID_Resp_Confirmacao INTEGER REFERENCES CA_Entidade,
  Aguardando_Confirmacao_Final CHAR(1),
  Data_Confirmacao_Final DATETIME,
  ID_Status_PV_Item_Entrega INTEGER REFERENCES VD_Status_Pedido_Item_Entrega,
  Situacao_PV_Item_Entrega VARCHAR(50),
  ID_Resp_Liquid_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Liquidacao_Cancelamento DATETIME,
  Data_Para_Entrega DATE,
  PRIMARY KEY (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV)
);
COMMENT ON TABLE VD_Pedido_Item_Entrega IS 'Entregas de Itens de Pedidos de Venda';

-- The lengths ordered on a delivery date.
CREATE TABLE IF NOT EXISTS VD_Pedido_Item_Comprimento (
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  Data_Entrega_Item_PV DATE NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Comprimento_Pedido_Item NUMERIC(18,2) NOT NULL,
  Qtde_Pedido_Item_Compr NUMERIC(18,3),
  Codigo_Unidade VARCHAR(3),
  Qtde_Atendida_Item_Compr NUMERIC(18,3),
  Cod_Mat_Clien_Ped_Item_Compr VARCHAR(30),
  PRIMARY KEY (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE VD_Pedido_Item_Comprimento IS 'Comprimentos de Itens de Pedidos de Venda';

-- A sales quotation: one item for one customer (registered, or typed by hand as a prospect),
-- priced by the server. Status 1 open, 2 cancelled, 3 order generated (VD_Status_Cotacao).
-- ID_Produto and ID_Contato are those of a quotation made without profitability from a contact.
CREATE TABLE IF NOT EXISTS VD_Cotacao (
  ID_Cotacao_Venda SERIAL PRIMARY KEY,
  Razao_Social_do_Cliente VARCHAR(60),
  Descricao_Material_Cotacao VARCHAR(60),
  Material_Decapado CHAR(1),
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Representante INTEGER REFERENCES PG_Representante,
  Data_Emissao_CT DATETIME,
  ID_Resp_Emissao_CT INTEGER REFERENCES CA_Entidade,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  ID_Tipo_Distribuicao INTEGER REFERENCES PG_Tipo_Distribuicao,
  ID_Cotacao_Venda_Tipo_Frete INTEGER REFERENCES VD_Cotacao_Tipo_Frete,
  Custo_Cotacao_Venda_Tipo_Frete NUMERIC(18,2),
  ID_Status_Cotacao_Venda INTEGER REFERENCES VD_Status_Cotacao,
  Espessura_CT NUMERIC(18,2),
  Largura_CT NUMERIC(18,2),
  ID_Qualidade_Material_CT INTEGER REFERENCES CQ_Qualidade_Material,
  ID_Tipo_Produto INTEGER REFERENCES CE_Tipo_Produto,
  Serie_Lote_MP CHAR(1),
  ID_Lote_MP INTEGER,
  ID_Almoxarifado_MP INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_MP INTEGER REFERENCES PG_Terceiro,
  Quantidade_Cotacao_Item_CT NUMERIC(18,3),
  Valor_Custo_Unitario_Item_CT NUMERIC(18,2),
  Perc_Lucratividade_CT NUMERIC(6,2),
  Valor_Unitario_Item_CT NUMERIC(18,6),
  Cod_Tipo_Revestimento CHAR(10),
  ID_Embalagem INTEGER REFERENCES PG_Embalagem,
  Preco_Base_de_Venda NUMERIC(18,2),
  Custo_Frete_Compra NUMERIC(18,2),
  Perc_Extra_Decapagem NUMERIC(6,2),
  Taxa_Financeira_Compra NUMERIC(6,2),
  Taxa_Financeira_Venda NUMERIC(6,2),
  Perc_PIS_Cofins_CPMF_Compra NUMERIC(6,2),
  Percentual_Extra_Qualidade NUMERIC(6,2),
  Perc_Extra_Espessura_Largura NUMERIC(6,2),
  Perc_Extra_Espessura NUMERIC(6,2),
  Perc_Extra_Largura NUMERIC(6,2),
  Perc_Extra_Revestimento NUMERIC(6,2),
  Perc_Extra_Custo_Fabricacao NUMERIC(6,2),
  ID_Motivo_Cancelamento INTEGER,
  Data_Cancelamento DATETIME,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Aliquota_IPI_Item_CT NUMERIC(6,2),
  Aliquota_ICMS_Item_CT NUMERIC(6,2),
  Reducao_ICMS_Item_CT NUMERIC(6,2),
  Perc_de_Comissao_CT NUMERIC(6,2),
  Custo_Embalagem NUMERIC(18,2),
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Municipio_do_Cliente VARCHAR(50),
  Estado_do_Cliente VARCHAR(3),
  Telefone_do_Cliente VARCHAR(15),
  Contato_no_Cliente VARCHAR(30),
  Justificativa_Cancelamento VARCHAR(300),
  Prazo_de_Pagamento NUMERIC(18,2),
  Descr_Segmento_Mercado VARCHAR(50),
  Custo_Base NUMERIC(18,2),
  Valor_do_ICMS NUMERIC(18,2),
  ID_Produto INTEGER REFERENCES CE_Produto,
  ID_Contato INTEGER,
  FOREIGN KEY (ID_Empresa, Cod_Tipo_Revestimento) REFERENCES CQ_Tipo_Revestimento,
  FOREIGN KEY (ID_Empresa, ID_Motivo_Cancelamento) REFERENCES VD_Motivo_Cancelamento
);
COMMENT ON TABLE VD_Cotacao IS 'Cotações de Venda';

-- The board responsible of purchasing, read by the sales order window.
ALTER TABLE CO_Parametro ADD COLUMNS (
  ID_Responsavel_Diretoria INTEGER REFERENCES CA_Entidade
);

-- The customer's technical sheet as the sales order reads it: a customer without one has no
-- orders; the bundle weight limits the items' rolls and pallets.
ALTER TABLE VD_Ficha_Tecnica_Cliente ADD COLUMNS (
  Peso_Maximo_Fardo_FT NUMERIC(18,3)
);
