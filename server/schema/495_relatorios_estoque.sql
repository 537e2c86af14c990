-- Stock reports: the data-warehouse view of the current stock that the managerial list reads
-- (filled outside the client; here by the demo rows). The view keeps its own column names,
-- blanks and accents included.
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.View_DW_Estoque_Atual (
  Empresa VARCHAR(60),
  ID_Empresa INTEGER,
  [Proprietário] VARCHAR(60),
  [Família] VARCHAR(60),
  ID_Grupo_Produto INTEGER,
  Numero_do_Lote_Pai VARCHAR(8),
  [Descrição Primeiro Lote Pai] VARCHAR(100),
  Lote VARCHAR(8),
  [Descrição] VARCHAR(100),
  DP INTEGER,
  [Saldo Atual] NUMERIC(18,3),
  [Qtde Reservada] NUMERIC(18,3),
  [Valor Atual] NUMERIC(18,2),
  [Custo Unitário] NUMERIC(18,4),
  Almoxarifado VARCHAR(40),
  [Observação Gerencial] VARCHAR(250)
);
