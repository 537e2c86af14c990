-- Goods receipts: the header of a supplier's invoice as the receipt window keeps it (dates,
-- freight and insurance, tax and discount totals, withholdings and their accounts, the last
-- change and its user), the statuses, the goods returned from processing that a receipt
-- carries, and the columns of its lines the server's totals write.
CREATE TABLE IF NOT EXISTS CO_Status_Recebimento (
  ID_Status_Recebimento INTEGER PRIMARY KEY,
  Descricao_Status_Recebimento VARCHAR(30) NOT NULL
);

ALTER TABLE CO_Recebimento ADD COLUMNS (
  Data_Entrada_NF_Receb_Original DATETIME,
  Valor_Frete_Receb NUMERIC(18,2),
  Valor_Seguro_Receb NUMERIC(18,2),
  Perc_Despesa_Financeira NUMERIC(7,3),
  Peso_Total_Receb NUMERIC(18,3),
  Valor_Absoluto_Zona_Franca NUMERIC(18,2),
  ICMS_Aliquota_Receb NUMERIC(6,2),
  ICMS_Reducao_Receb NUMERIC(6,2),
  ICMS_Base_Receb NUMERIC(18,2),
  ICMS_Isentos_Receb NUMERIC(18,2),
  ICMS_Outros_Receb NUMERIC(18,2),
  ICMS_Valor_Total_Receb NUMERIC(18,2),
  IPI_Aliquota_Receb NUMERIC(6,2),
  IPI_Base_Receb NUMERIC(18,2),
  IPI_Isentos_Receb NUMERIC(18,2),
  IPI_Outros_Receb NUMERIC(18,2),
  IPI_Valor_Total_Receb NUMERIC(18,2),
  PIS_Valor_Total_Receb NUMERIC(18,2),
  COFINS_Valor_Total_Receb NUMERIC(18,2),
  Desconto_Aliquota_Receb NUMERIC(6,2),
  Desconto_Base_Receb NUMERIC(18,2),
  Desconto_Valor_Total_Receb NUMERIC(18,2),
  Valor_Mercadoria_Receb NUMERIC(18,2),
  IRRF_Valor_Total_Receb NUMERIC(18,2),
  ISS_RF_Valor_Total_Receb NUMERIC(18,2),
  INSS_RF_Valor_Total_Receb NUMERIC(18,2),
  PIS_RF_Valor_Total_Receb NUMERIC(18,2),
  COFINS_RF_Valor_Total_Receb NUMERIC(18,2),
  CSLL_RF_Valor_Total_Receb NUMERIC(18,2),
  Valor_Liquido_Servicos_Receb NUMERIC(18,2),
  ID_CContabil_RF_IR VARCHAR(20),
  ID_CContabil_RF_ISS VARCHAR(20),
  ID_CContabil_RF_INSS VARCHAR(20),
  ID_CContabil_RF_PIS VARCHAR(20),
  ID_CContabil_RF_COFINS VARCHAR(20),
  ID_CContabil_RF_CSLL VARCHAR(20),
  Data_Modificacao_Receb DATETIME,
  ID_Resp_Modificacao_Receb INTEGER REFERENCES CA_Entidade,
  ID_Entrada_Saida_NF_Compl INTEGER,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Solicitacao_NF_Gerada INTEGER,
  Data_Finalizacao_Recebimento DATETIME,
  Chave_Acesso_NFE_Recebimento VARCHAR(100),
  Insumos_Empregados_Receb NUMERIC(18,2),
  FOREIGN KEY (ID_Status_Recebimento) REFERENCES CO_Status_Recebimento,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida_NF_Compl) REFERENCES PG_Entrada_Saida
);

ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Empresa_do_Estoque INTEGER,
  ID_Contrato_Item_Receb INTEGER,
  Controle_Lote_ID_Almox INTEGER,
  Controle_Lote_ID_Terceiro INTEGER,
  Quantidade_Fardos_Recebida INTEGER,
  Valor_Total_Recebido NUMERIC(18,2),
  Desconto_Aliqu_Receb_Item NUMERIC(6,2),
  Desconto_VlrTotal_Receb_Item NUMERIC(18,2),
  Desconto_Base_Receb_Item NUMERIC(18,2),
  Valor_Mercadoria_Informado FLOAT,
  Despesas_de_Importacao NUMERIC(18,2),
  IPI_Isentos_Receb_Item NUMERIC(18,2),
  IPI_Outros_Receb_Item NUMERIC(18,2),
  PIS_Aliquota_Receb_Item NUMERIC(6,2),
  COFINS_Aliquota_Receb_Item NUMERIC(6,2),
  Codigo_ICMS_CST CHAR(2),
  Codigo_IPI_CST CHAR(2),
  Codigo_PIS_COFINS_CST CHAR(2),
  Codigo_Enquadramento_Legal_IPI INTEGER,
  Insumos_Empregados_Receb_Item NUMERIC(18,2),
  ID_Recebimento_Cobr_Benef INTEGER,
  ID_Recebimento_Item_Cobr_Benef INTEGER
);

-- The goods a receipt returns from processing: the exit invoice they left on and their value.
CREATE TABLE IF NOT EXISTS CO_Recebimento_Retorno (
  ID_Recebimento INTEGER NOT NULL REFERENCES CO_Recebimento ON DELETE CASCADE,
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  Valor_Mercadoria_Retorno NUMERIC(18,2),
  PRIMARY KEY (ID_Recebimento, ID_Serie, ID_Nota_Fiscal)
);
COMMENT ON TABLE CO_Recebimento_Retorno IS 'Retornos de Mercadorias de Recebimentos';

-- The lengths received on a receipt line.
CREATE TABLE IF NOT EXISTS CO_Recebimento_Item_Compr (
  ID_Recebimento INTEGER NOT NULL,
  ID_Recebimento_Item INTEGER NOT NULL,
  Comprimento_Item_Receb NUMERIC(18,2) NOT NULL,
  Qtde_Receb_Item_Comprimento NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  PRIMARY KEY (ID_Recebimento, ID_Recebimento_Item, Comprimento_Item_Receb)
);
COMMENT ON TABLE CO_Recebimento_Item_Compr IS 'Comprimentos de Itens de Recebimentos';
