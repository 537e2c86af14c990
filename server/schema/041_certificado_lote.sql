-- The quality certificates of lots (a certificate without sales order is the lot's standard
-- one); the qualities whose limits they meet are in 630_qualidade_cadastros.sql.

CREATE TABLE IF NOT EXISTS CQ_Certificado (
  ID_Certificado SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Perc_Carbono_Certif NUMERIC(12,4),
  Perc_Manganes_Certif NUMERIC(12,4),
  Perc_Silicio_Certif NUMERIC(12,4),
  Perc_Fosforo_Certif NUMERIC(12,4),
  Perc_Enxofre_Certif NUMERIC(12,4),
  Perc_Aluminio_Certif NUMERIC(12,4),
  Perc_Niobio_Certif NUMERIC(12,4),
  Perc_Cobre_Certif NUMERIC(12,4),
  Perc_Cromo_Certif NUMERIC(12,4),
  Perc_Titanio_Certif NUMERIC(12,4),
  Limite_Escoamento_Certif INTEGER,
  Limite_Resistencia_Certif INTEGER,
  Perc_Alongamento_Certif NUMERIC(12,4),
  Embutimento_Certificado NUMERIC(12,4),
  Dureza_Certificado INTEGER,
  Perc_Ferro_Certif NUMERIC(12,4),
  Perc_Magnesio_Certif NUMERIC(12,4),
  Perc_Zinco_Certif NUMERIC(12,4),
  Perc_Boro_Certif NUMERIC(12,4),
  Perc_Bismuto_Certif NUMERIC(12,4),
  Perc_Chumbo_Certif NUMERIC(12,4),
  Perc_Vanadio_Certif NUMERIC(12,4),
  Perc_Niquel_Certif NUMERIC(12,4),
  Perc_Galio_Certif NUMERIC(12,4),
  Perc_Berilio_Certif NUMERIC(12,4),
  Perc_Zirconio_Certif NUMERIC(12,4),
  Perc_Calcio_Certif NUMERIC(12,4),
  Perc_Litio_Certif NUMERIC(12,4),
  Perc_Sodio_Certif NUMERIC(12,4),
  Perc_Estanho_Certif NUMERIC(12,4)
);
CREATE INDEX IF NOT EXISTS IX_CQ_Certificado_Lote ON CQ_Certificado (ID_Empresa, Serie_Lote, ID_Lote);

-- What the certificate check reads of sales-order items, products and lots.
ALTER TABLE CE_Lote ADD COLUMNS (
  ID_Qualid_Material INTEGER
);
