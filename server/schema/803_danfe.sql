-- The DANFE: what its preparation and its form read beyond the invoice itself (the returned
-- goods apportioned from their receipt lines, the receivable titles of the instalment slots and
-- the installation's names on the stub and in the access-key caption).

-- A returned-goods row points at the receipt line through which the goods came in and carries
-- the value of the goods it returns.
ALTER TABLE FA_Nota_Fiscal_Retorno ADD COLUMNS (
  ID_Recebimento INTEGER,
  ID_Recebimento_Item INTEGER,
  Valor_Mercadoria_Retorno NUMERIC(18,2)
);

-- The values of a receipt line that a returned-goods row is apportioned from.
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  Codigo_Unidade VARCHAR(3),
  Quantidade_Pecas_Recebida INTEGER,
  Preco_Unitario_Recebido NUMERIC(18,5),
  Valor_Frete_Receb_Item NUMERIC(18,2),
  Valor_Seguro_Receb_Item NUMERIC(18,2),
  ICMS_Aliquota_Receb_Item NUMERIC(6,2),
  ICMS_Reducao_Receb_Item NUMERIC(8,4),
  ICMS_Base_Receb_Item NUMERIC(18,2),
  ICMS_Valor_Receb_Item NUMERIC(18,2),
  ICMS_Isentos_Receb_Item NUMERIC(18,2),
  ICMS_Outros_Receb_Item NUMERIC(18,2),
  IPI_Aliquota_Receb_Item NUMERIC(6,2),
  IPI_Base_Receb_Item NUMERIC(18,2),
  IPI_Valor_Total_Receb_Item NUMERIC(18,2),
  Valor_ZFranca_Receb_Item NUMERIC(18,2)
);

-- Receivable titles as the invoice's instalments are read from them.
ALTER TABLE FI_Titulo ADD COLUMNS (
  FI_Numero_Titulo VARCHAR(15),
  FI_Parcela_Titulo VARCHAR(5),
  ID_Terceiro_Cobranca INTEGER REFERENCES PG_Terceiro,
  Numero_Documento INTEGER,
  Titulo_Valor NUMERIC(18,2)
);

-- Installation settings: the group's prefix of the companies' trade names (removed, with
-- " - ", from the trade name on the DANFE stub; empty: only "Vandrelux - " is removed) and the
-- address of the national NF-e consultation portal printed in the access-key caption.
ALTER TABLE CA_Parametro ADD COLUMNS (
  Prefixo_Grupo_Nome_Fantasia VARCHAR(30),
  Endereco_Portal_Consulta_NFe VARCHAR(100)
);
