-- Payment conditions: the register's columns beyond those the business rules read.
ALTER TABLE PG_Condicao_Pagamento ADD COLUMNS (
  Descricao_Cond_Pagto VARCHAR(60),
  Data_Pre_Fixada CHAR(1),
  Disponivel_para_Op_de_Compra CHAR(1),
  Informar_Depto_Financeiro CHAR(1)
);

ALTER TABLE PG_Condicao_Pagamento_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa
);
