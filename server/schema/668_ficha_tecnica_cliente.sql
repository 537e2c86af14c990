-- The customer's technical sheet as its register keeps it: how the customer receives material
-- and certificates. One sheet per customer, whatever the company that recorded it.
ALTER TABLE VD_Ficha_Tecnica_Cliente ADD COLUMNS (
  ID_Tipo_Descarga INTEGER REFERENCES PG_Tipo_Descarga,
  Qtde_Ajudantes_Necessarios_FT INTEGER,
  Permite_Entrada_de_Carreta_FT CHAR(1),
  ID_Horario_Entrega INTEGER REFERENCES PG_Horario_Entrega,
  Tipo_Certificado_FT CHAR(1),
  Observacao_FT VARCHAR(400)
);

CREATE UNIQUE INDEX IF NOT EXISTS UX_VD_Ficha_Tecnica_Cliente_Terceiro ON VD_Ficha_Tecnica_Cliente (ID_Terceiro);
