-- Invoicing: the invoices with their items, note texts and NF-e events, the invoice statuses
-- and the invoicing parameters of each company.

-- Invoice headers; one row per series and number. The NF-e columns are written by the server
-- side (the NF-e service) and only read by the client.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Texto_Padrao_Selec INTEGER REFERENCES FA_Texto_Padrao,
  ID_Especie INTEGER REFERENCES PG_Especie,
  Data_Inclusao_NF_Fat DATETIME,
  Data_Emissao_NF_Fat DATETIME,
  ID_Resp_Emissao_NF INTEGER REFERENCES CA_Entidade,
  Data_Saida_NF_Fat DATETIME,
  ID_Representante INTEGER REFERENCES PG_Representante,
  ID_Responsavel_Frete INTEGER REFERENCES PG_Responsavel_Frete,
  Qtde_Vol_Transportados INTEGER,
  Especie_Vol_Transportados VARCHAR(20),
  Marca_Vol_Transportados VARCHAR(20),
  Peso_Total_Bruto_NF_Fat NUMERIC(18,3),
  Peso_Total_Liquido_NF_Fat NUMERIC(18,3),
  Peso_Total_Emb_NF_Fat NUMERIC(18,3),
  Valor_Total_Frete_NF_Fat NUMERIC(18,2),
  Valor_Total_Seguro_NF_Fat NUMERIC(18,2),
  Valor_Total_ZFranca_NF_Fat NUMERIC(18,2),
  ICMS_Aliquota_Fat NUMERIC(6,2),
  ICMS_Base_Fat NUMERIC(18,2),
  ICMS_Isentos_Fat NUMERIC(18,2),
  ICMS_Outros_Fat NUMERIC(18,2),
  ICMS_Valor_Total_Fat NUMERIC(18,2),
  ICMS_Reducao_Fat NUMERIC(8,2),
  IPI_Base_Fat NUMERIC(18,2),
  IPI_Isentos_Fat NUMERIC(18,2),
  IPI_Outros_Fat NUMERIC(18,2),
  IPI_Valor_Total_Fat NUMERIC(18,2),
  Valor_Total_Mercadoria_Fat NUMERIC(18,2),
  Valor_Total_NF_Fat NUMERIC(18,2),
  Outras_Despesas_Acessorias NUMERIC(18,2),
  Insumos_Empregados_Fat NUMERIC(18,2),
  ID_Status_Faturamento INTEGER REFERENCES FA_Status_Faturamento,
  ID_Troca INTEGER,
  CFOPS_NF_Fat VARCHAR(20),
  ID_Carregamento INTEGER,
  ID_Resp_Cancelamento_NF INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento_NF DATETIME,
  Motivo_Cancelamento_NF VARCHAR(100),
  Nota_Fiscal_de_Entrada CHAR(1),
  ID_Solicitacao_NF_Criada INTEGER,
  ID_Serie_NF_Gerada INTEGER REFERENCES PG_Serie,
  ID_Nota_Fiscal_NF_Gerada INTEGER,
  ID_PT_Entrada_Saida INTEGER,
  NF_Complementar_de_ICMS CHAR(1),
  NF_Complementar_de_IPI CHAR(1),
  NF_Frete_Substituicao_Tributaria CHAR(1),
  ID_Solicitacao_NF INTEGER,
  Custo_Frete_NF_Fat NUMERIC(18,2),
  ID_Transportadora INTEGER REFERENCES PG_Transportadora,
  Chave_Acesso_NFE VARCHAR(100),
  NFE_Numero_Lote VARCHAR(20),
  NFE_Data_Protocolo_Envio DATETIME,
  NFE_Numero_Protocolo_Envio VARCHAR(50),
  NFE_Data_Protocolo_Autoriz DATETIME,
  NFE_Numero_Protocolo_Autoriz VARCHAR(50),
  NFE_Data_Protocolo_Cancel DATETIME,
  NFE_Numero_Protocolo_Cancel VARCHAR(50),
  NFE_Digito_Validacao VARCHAR(50),
  NFE_Retorno_Codigo_Status VARCHAR(10),
  NFE_Retorno_Descr_Status VARCHAR(100),
  NFE_Tipo_de_Emissao INTEGER,
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal)
);
COMMENT ON TABLE FA_Nota_Fiscal IS 'Notas Fiscais';
-- The invoice searches by period and by customer (the company is often an "or" there).
CREATE INDEX IF NOT EXISTS IX_FA_Nota_Fiscal_Emissao ON FA_Nota_Fiscal (Data_Emissao_NF_Fat);
CREATE INDEX IF NOT EXISTS IX_FA_Nota_Fiscal_Terceiro ON FA_Nota_Fiscal (ID_Terceiro, Data_Emissao_NF_Fat);
CREATE INDEX IF NOT EXISTS IX_FA_Nota_Fiscal_Empresa ON FA_Nota_Fiscal (ID_Empresa, ID_Status_Faturamento);

-- Invoice items; the lot key (series, lot, warehouse, owner), the order line or request item
-- the item came from, and its values and taxes. The CSTs and the IPI legal code are set by
-- the server from the item's operation.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Item (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Nota_Fiscal_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Empresa_do_Estoque INTEGER REFERENCES PG_Empresa,
  ID_Entrada_Saida INTEGER,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Entrega_Item_PV DATETIME,
  ID_Solicitacao_NF INTEGER,
  ID_Solicitacao_NF_Item INTEGER,
  ID_Ordem_Producao INTEGER,
  ID_Ordem_Producao_Proc INTEGER,
  ID_Carregamento INTEGER,
  ID_Carregamento_Item INTEGER,
  ID_Expedicao_Criada INTEGER,
  ID_Produto_Item_Fat INTEGER REFERENCES CE_Produto,
  Serie_Lote_Item_Fat CHAR(1),
  ID_Lote_Item_Fat INTEGER,
  ID_Almox_Item_Fat INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Item_Fat INTEGER REFERENCES PG_Terceiro,
  Descricao_Item_Fat VARCHAR(80),
  Codigo_Unidade VARCHAR(3),
  Quantidade_Item_Fat NUMERIC(18,3),
  Quantidade_Bruta_Item_Fat NUMERIC(18,3),
  Qtde_Pecas_Item_Fat NUMERIC(15,3),
  Preco_Unitario_Item_Fat NUMERIC(18,5),
  Valor_Item_Fat NUMERIC(18,2),
  Valor_Frete_Item_Fat NUMERIC(18,2),
  Valor_Seguro_Item_Fat NUMERIC(18,2),
  Outras_Desp_Acess_Item_Fat NUMERIC(18,2),
  Valor_ZFranca_Item_Fat NUMERIC(18,2),
  Insumos_Empregados_Item_Fat NUMERIC(18,2),
  IPI_Aliquota_Item_Fat NUMERIC(6,2),
  IPI_Base_Item_Fat NUMERIC(18,2),
  IPI_Isentos_Item_Fat NUMERIC(18,2),
  IPI_Outros_Item_Fat NUMERIC(18,2),
  IPI_Valor_Item_Fat NUMERIC(18,2),
  Codigo_IPI_CST CHAR(2),
  Codigo_Enquadramento_Legal_IPI INTEGER REFERENCES PG_IPI_Enquadramento_Legal,
  ICMS_Aliquota_Item_Fat NUMERIC(6,2),
  ICMS_Reducao_Item_Fat NUMERIC(8,2),
  ICMS_Base_Item_Fat NUMERIC(18,2),
  ICMS_Isentos_Item_Fat NUMERIC(18,2),
  ICMS_Outros_Item_Fat NUMERIC(18,2),
  ICMS_Valor_Item_Fat NUMERIC(18,2),
  Codigo_ICMS_CST CHAR(2) REFERENCES PG_ICMS_CST (Codigo_ICMS_CST),
  PIS_Aliquota_Item_Fat NUMERIC(6,2),
  COFINS_Aliquota_Item_Fat NUMERIC(6,2),
  Codigo_PIS_COFINS_CST CHAR(2) REFERENCES PG_PIS_COFINS_CST,
  ICMS_Interest_Diferencial_Aliqu NUMERIC(6,2),
  ICMS_Interest_Perc_FCP NUMERIC(6,2),
  ICMS_Interest_Perc_UF_Destino NUMERIC(6,2),
  ICMS_Interest_Valor_FCP NUMERIC(18,2),
  ICMS_Interest_Valor_UF_Destino NUMERIC(18,2),
  ICMS_Interest_Valor_UF_Origem NUMERIC(18,2),
  -- 'S': goods sent out without lot that are no longer awaited back.
  Ignorar_Pendencia_Dev_Mercadoria CHAR(1),
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item),
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE FA_Nota_Fiscal_Item IS 'Itens de Notas Fiscais';
-- The invoice items of a sales order item.
CREATE INDEX IF NOT EXISTS IX_FA_Nota_Fiscal_Item_Pedido ON FA_Nota_Fiscal_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item);

-- The note text of an invoice, at most one per invoice.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Texto (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  Texto_NF_Faturamento TEXT,
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal)
);
COMMENT ON TABLE FA_Nota_Fiscal_Texto IS 'Textos de Notas Fiscais';

-- NF-e events the NF-e service records for an invoice (authorisation, cancellation,
-- correction letters, ...), by event type code.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_NFe_Evento (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_NFe_Evento INTEGER NOT NULL,
  Tipo_Evento VARCHAR(10),
  Numero_Protocolo VARCHAR(50),
  Data_e_Hora DATETIME,
  Descricao_Evento VARCHAR(100),
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento)
);
COMMENT ON TABLE FA_Nota_Fiscal_NFe_Evento IS 'Eventos de NF-e';

-- Standard texts for the invoice note, by company: twelve lines in which runs of "?" are the
-- places to fill in.
CREATE TABLE IF NOT EXISTS FA_Texto_Padrao (
  ID_Texto_Padrao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Res_Texto_Padrao VARCHAR(50) NOT NULL,
  Texto_Padrao_Linha01 VARCHAR(200) NOT NULL,
  Texto_Padrao_Linha02 VARCHAR(200),
  Texto_Padrao_Linha03 VARCHAR(200),
  Texto_Padrao_Linha04 VARCHAR(200),
  Texto_Padrao_Linha05 VARCHAR(200),
  Texto_Padrao_Linha06 VARCHAR(200),
  Texto_Padrao_Linha07 VARCHAR(200),
  Texto_Padrao_Linha08 VARCHAR(200),
  Texto_Padrao_Linha09 VARCHAR(200),
  Texto_Padrao_Linha10 VARCHAR(200),
  Texto_Padrao_Linha11 VARCHAR(200),
  Texto_Padrao_Linha12 VARCHAR(200)
);
COMMENT ON TABLE FA_Texto_Padrao IS 'Textos Padrão';

CREATE TABLE IF NOT EXISTS FA_Status_Faturamento (
  ID_Status_Faturamento INTEGER PRIMARY KEY,
  Descricao_Status_Faturamento VARCHAR(30) NOT NULL
);

-- The invoice statuses. Applied at every start: only the missing numbers are added.
INSERT INTO FA_Status_Faturamento (ID_Status_Faturamento, Descricao_Status_Faturamento)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Não Finalizada'),
  (2, 'Ativa'),
  (3, 'Ativa - Impressão Efetuada'),
  (5, 'Cancelada'),
  (6, 'Aguard. Autorização SEFAZ'),
  (7, 'Rejeitada SEFAZ'),
  (8, 'Denegada SEFAZ'),
  (10, 'Aguard. Cancelamento SEFAZ')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Faturamento S WHERE S.ID_Status_Faturamento = V.column1);

-- Invoicing parameters, one row per company: the invoice printer, who may cancel invoices of
-- past days, the line limit of an invoice, the inputs share of processing services, the
-- finance department that approval e-mails go to (logins separated by ";"), the folder the
-- NF-e service writes the authorised XML files to, and whether loadings are made with the
-- hand-held terminals.
CREATE TABLE IF NOT EXISTS FA_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  Endereco_Rede_Impr_NF VARCHAR(100),
  ID_Resp_Cancelamento_NF_Fat INTEGER REFERENCES CA_Entidade,
  Qtde_Max_de_Linhas_por_NF INTEGER,
  Perc_Insumos_Serv_Beneficiamento NUMERIC(5,2),
  Responsaveis_Depto_Financeiro VARCHAR(200),
  NFE_Path_Arquivos_XML VARCHAR(255),
  Efetuar_Carregamento_por_Palm CHAR(1)
);
COMMENT ON TABLE FA_Parametro IS 'Parâmetros de Faturamento';
