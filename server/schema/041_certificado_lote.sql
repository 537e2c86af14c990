-- What the lot certificate check reads of lots; the certificates are declared with the
-- certificate register (660_qualidade_certificados.sql), the qualities whose limits they meet
-- in 630_qualidade_cadastros.sql.

ALTER TABLE CE_Lote ADD COLUMNS (
  ID_Qualid_Material INTEGER REFERENCES CQ_Qualidade_Material
);
