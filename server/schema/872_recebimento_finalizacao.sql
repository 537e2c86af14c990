-- What the finalisation of a goods receipt reads and writes besides the receipt: the two NF-e
-- mailboxes the refusal of a receipt without its XML names, and the purchase contracts whose
-- scheduled deliveries a receipt's lines receive (their payment condition and origin of
-- purchase are checked, and a delivery fully received is marked).

ALTER TABLE CO_Parametro ADD COLUMNS (
  Email_Recebimento_NFe_1 VARCHAR(100),
  Email_Recebimento_NFe_2 VARCHAR(100)
);

ALTER TABLE CO_Contrato ADD COLUMNS (
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  ID_Origem_Compra INTEGER REFERENCES PG_Origem_Compra
);

-- A contract's scheduled delivery: "S" in Receb_Contrato_Item_Efetuado once the finalised
-- receipts' lines that name it reach its quantity.
CREATE TABLE IF NOT EXISTS CO_Contrato_Item_Recebimento (
  ID_Contrato_Item_Recebimento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Contrato INTEGER REFERENCES CO_Contrato,
  ID_Contrato_Item INTEGER,
  Data_Prev_Contrato_ItemRec DATETIME,
  Qtde_Contrato_ItemRec NUMERIC(18,3),
  Receb_Contrato_Item_Efetuado CHAR(1),
  ID_Status_Contrato_Item_Receb INTEGER
);
COMMENT ON TABLE CO_Contrato_Item_Recebimento IS 'Recebimentos de Itens de Contratos';
