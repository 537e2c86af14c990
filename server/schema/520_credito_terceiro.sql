-- Credit information and the assignment lists of a third party: the issue date of a sales
-- order (the credit window shows the latest of a CNPJ), the purchase origins allowed for a
-- supplier and the banks through which the titles of a CNPJ root may go in collection batches.
-- The block and credit columns of PG_Terceiro, PG_Destino_Venda, PG_Origem_Compra and
-- PG_Destino_Venda_Terceiro are declared by their own areas.
-- "S" in Origem_Padrao_do_Terceiro marks the supplier's default origin.
CREATE TABLE IF NOT EXISTS PG_Origem_Compra_Terceiro (
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Origem_Compra INTEGER NOT NULL REFERENCES PG_Origem_Compra,
  Observacao_ou_Justificativa VARCHAR(200),
  Data_Expiracao DATE,
  Data_Incl_Alteracao DATETIME,
  ID_Resp_Incl_Alteracao INTEGER REFERENCES CA_Entidade,
  Origem_Padrao_do_Terceiro CHAR(1),
  PRIMARY KEY (ID_Terceiro, ID_Origem_Compra)
);
COMMENT ON TABLE PG_Origem_Compra_Terceiro IS 'Origens de Compra dos Terceiros';

-- Raiz_do_CNPJ: the first eight characters of the third party's CNPJ_CPF, so every branch of
-- one legal entity shares the list.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Banco_Bordero (
  Raiz_do_CNPJ VARCHAR(8) NOT NULL,
  Numero_Registro_Banco INTEGER NOT NULL REFERENCES FI_Banco,
  PRIMARY KEY (Raiz_do_CNPJ, Numero_Registro_Banco)
);
COMMENT ON TABLE PG_Terceiro_Banco_Bordero IS 'Bancos de Borderô dos Terceiros';
