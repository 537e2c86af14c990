-- Invoicing: truck loadings and invoice requests, the two things an invoice is generated from,
-- and the request statuses.

-- Truck loadings: the expedition orders loaded on one truck. Status 1 not finalised, 2
-- finalised, 3 concluded (pending billing), 4 invoiced, 5 cancelled. The freight figures are
-- computed by the server.
CREATE TABLE IF NOT EXISTS FA_Carregamento (
  ID_Carregamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_PT_Entrada_Saida INTEGER,
  ID_Status_Carregamento INTEGER REFERENCES FA_Status_Carregamento,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Conclusao DATETIME,
  ID_Resp_Conclusao INTEGER REFERENCES CA_Entidade,
  Observacao_Carregamento VARCHAR(100),
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  ID_Transportadora INTEGER REFERENCES PG_Transportadora,
  ID_Tipo_Caminhao INTEGER REFERENCES PG_Tipo_Caminhao,
  Valor_Custos_Extras NUMERIC(18,2),
  Observacao_Custos_Extras VARCHAR(50),
  Calculo_por_Capac_Tot_de_Carga CHAR(1),
  Capacidade_Total_de_Carga NUMERIC(18,3),
  Custo_Total_Frete NUMERIC(18,2),
  Custo_Total_Frete_com_ICMS NUMERIC(18,2),
  ID_Tipo_Distribuicao INTEGER REFERENCES PG_Tipo_Distribuicao,
  Custo_Unit_Frete_por_Tonelada NUMERIC(18,2),
  Aliquota_ICMS_Frete NUMERIC(6,2),
  Fat_Antecipado_Autorizado CHAR(1),
  ID_Resp_Autoriz_Fat_Antecipado INTEGER REFERENCES CA_Entidade,
  Data_Autoriz_Fat_Antecipado DATETIME
);
COMMENT ON TABLE FA_Carregamento IS 'Carregamentos';
CREATE INDEX IF NOT EXISTS IX_FA_Carregamento_Empresa ON FA_Carregamento (ID_Empresa, ID_Status_Carregamento);

-- The items of a loading: one expedition order each, with the quantities loaded. Status 1
-- active, 2 cancelled.
CREATE TABLE IF NOT EXISTS FA_Carregamento_Item (
  ID_Carregamento INTEGER NOT NULL,
  ID_Carregamento_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Expedicao INTEGER,
  Quantidade_Carregada NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  Quantidade_Bruta_Carregada NUMERIC(18,3),
  ID_Status_Carregamento_Item INTEGER REFERENCES FA_Status_Carregamento_Item,
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  PRIMARY KEY (ID_Carregamento, ID_Carregamento_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE FA_Carregamento_Item IS 'Itens de Carregamentos';

-- Invoice request statuses: 1 open, 2 finalised, 3 awaiting management, 4 approved, 5
-- invoiced, 6 cancelled, 7 rejected.
CREATE TABLE IF NOT EXISTS FA_Status_Solicitacao_NF (
  ID_Status_Solicitacao_NF INTEGER PRIMARY KEY,
  Descr_Status_Solic_NF VARCHAR(40) NOT NULL
);

-- Invoice requests: the invoices no sales order produces. The server generates the invoice of
-- an approved request (status 4) and records it in ID_Serie_NF_Gerada / ID_Nota_Fiscal_NF_Gerada.
CREATE TABLE IF NOT EXISTS FA_Solicitacao_NF (
  ID_Solicitacao_NF SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Data_Inclusao_SolNF DATETIME,
  Descricao_Geral_SolNF VARCHAR(100),
  ID_Responsavel_SolNF INTEGER REFERENCES CA_Entidade,
  Data_Emissao_Solicitada DATETIME,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Terceiro_Entrega INTEGER REFERENCES PG_Terceiro,
  ID_Entrada_Saida INTEGER,
  Dados_Adicionais VARCHAR(400),
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  ID_Transportadora INTEGER REFERENCES PG_Transportadora,
  Qtde_Volumes_SolNF INTEGER,
  Especie_Volumes_SolNF VARCHAR(20),
  Marca_Volumes_SolNF VARCHAR(20),
  Numero_Volumes_SolNF INTEGER,
  Peso_Bruto_SolNF NUMERIC(18,3),
  Peso_Liquido_SolNF NUMERIC(18,3),
  ID_Status_Solicitacao_NF INTEGER REFERENCES FA_Status_Solicitacao_NF,
  Data_Aprovacao_SolNF DATETIME,
  ID_Resp_Aprov_SolNF INTEGER REFERENCES CA_Entidade,
  Data_AprovSolNF_DeptoFisc DATETIME,
  ID_Resp_AprovSolNF_DeptoFisc INTEGER REFERENCES CA_Entidade,
  ID_Serie_NF_Gerada INTEGER REFERENCES PG_Serie,
  ID_Nota_Fiscal_NF_Gerada INTEGER,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Carregamento INTEGER,
  NF_Complementar_de_ICMS CHAR(1),
  NF_Complementar_ICMS_Aliquota NUMERIC(6,2),
  NF_Complementar_ICMS_Reducao NUMERIC(6,2),
  NF_Complementar_ICMS_Base NUMERIC(18,2),
  NF_Complementar_de_IPI CHAR(1),
  NF_Complementar_IPI_Aliquota NUMERIC(6,2),
  NF_Complementar_IPI_Base NUMERIC(18,2),
  NF_de_Entrada CHAR(1),
  Valor_Total_do_ICMS NUMERIC(18,2),
  Valor_Total_do_IPI NUMERIC(18,2),
  ID_Destino_Venda INTEGER,
  Valor_Frete_SolNF NUMERIC(18,2),
  Valor_Seguro_SolNF NUMERIC(18,2),
  Custo_Frete_SolNF NUMERIC(18,2),
  ID_Tipo_Caminhao INTEGER REFERENCES PG_Tipo_Caminhao,
  Transporte_Custos_Adicionais NUMERIC(18,2),
  Observ_Transporte_Custos_Adic VARCHAR(50),
  Calculo_por_Capac_Tot_de_Carga CHAR(1),
  Capacidade_Total_de_Carga NUMERIC(18,3),
  Custo_Unit_Frete_por_Tonelada NUMERIC(18,2),
  Aliquota_ICMS_Frete NUMERIC(6,2),
  Custo_Frete_com_ICMS_SolNF NUMERIC(18,2),
  NF_Frete_Substituicao_Tributaria CHAR(1),
  NF_Reentrada_ID_Serie INTEGER,
  NF_Reentrada_ID_Nota_Fiscal INTEGER,
  NF_Referenciada_ID_Serie INTEGER,
  NF_Referenciada_ID_Nota_Fiscal INTEGER,
  ID_CContabil_CPartida_Estoque VARCHAR(20),
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Empresa, ID_Destino_Venda) REFERENCES PG_Destino_Venda,
  FOREIGN KEY (ID_Empresa, ID_CContabil_CPartida_Estoque) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE FA_Solicitacao_NF IS 'Solicitações de Nota Fiscal';
CREATE INDEX IF NOT EXISTS IX_FA_Solicitacao_NF_Empresa ON FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF);

-- The items of a request: product, lot key, quantities, price and rates, the sales-order
-- line and the goods-receipt item they refer to.
CREATE TABLE IF NOT EXISTS FA_Solicitacao_NF_Item (
  ID_Solicitacao_NF INTEGER NOT NULL REFERENCES FA_Solicitacao_NF ON DELETE CASCADE,
  ID_Solicitacao_NF_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Almoxarifado INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Descricao_Item_SolNF VARCHAR(60),
  Codigo_Unidade VARCHAR(3),
  Quantidade_Item_SolNF NUMERIC(18,3),
  Quantidade_Bruta_Item_SolNF NUMERIC(18,3),
  Quantidade_Pecas_Item_SolNF INTEGER,
  Preco_Unitario_Item_SolNF NUMERIC(18,5),
  Aliquota_ICMS_SolNF NUMERIC(6,2),
  Reducao_ICMS_SolNF NUMERIC(6,2),
  Aliquota_IPI_SolNF NUMERIC(6,2),
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Entrega_Item_PV DATETIME,
  Outras_Despesas_Acessorias NUMERIC(18,2),
  ID_Ativo_Fixo INTEGER REFERENCES AF_Ativo_Fixo,
  ID_Recebimento INTEGER,
  ID_Recebimento_Item INTEGER,
  PRIMARY KEY (ID_Solicitacao_NF, ID_Solicitacao_NF_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE FA_Solicitacao_NF_Item IS 'Itens de Solicitações de Nota Fiscal';

-- The request statuses. Applied at every start: only the missing numbers are added.
INSERT INTO FA_Status_Solicitacao_NF (ID_Status_Solicitacao_NF, Descr_Status_Solic_NF)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Aberta'),
  (2, 'Finalizada'),
  (3, 'Aguardando Gerência'),
  (4, 'Aprovada'),
  (5, 'Faturada'),
  (6, 'Cancelada'),
  (7, 'Reprovada')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Solicitacao_NF S WHERE S.ID_Status_Solicitacao_NF = V.column1);
