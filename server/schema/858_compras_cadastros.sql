-- The purchasing parameters of a company as their register keeps them: who answers for receipt
-- divergences and cancelled receipts, the tolerated differences of a received invoice's values,
-- the mailbox told of normal entries and the average acquisition cost of scrap.
ALTER TABLE CO_Parametro ADD COLUMNS (
  ID_Resp_Diverg_Recebimento INTEGER REFERENCES CA_Entidade,
  Dif_Max_Alteracao_Vlr_Merc_NF NUMERIC(18,2),
  Dif_Max_Alteracao_Vlr_Total_NF NUMERIC(18,2),
  ID_Resp_Cancelamento_NF_Receb INTEGER REFERENCES CA_Entidade,
  EMail_Informativo_Entr_Normal VARCHAR(100),
  Dif_Alt_Vlr_Merc_NF_Ret_Benef NUMERIC(18,2),
  Custo_Aquisicao_Medio_Sucatas NUMERIC(18,2)
);
