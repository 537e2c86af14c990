-- NF-e correction letters: the text, the link to the NF-e event the service records when the
-- tax authority accepts the letter, and the letters' statuses.

ALTER TABLE FA_Nota_Fiscal_Carta_Correcao ADD COLUMNS (
  Descricao_Carta_Correcao VARCHAR(1000),
  ID_Serie_NFe_Evento INTEGER,
  ID_Nota_Fiscal_NFe_Evento INTEGER,
  ID_NFe_Evento INTEGER,
  Tipo_Evento VARCHAR(10)
);

-- Applied at every start: only the missing numbers are added.
CREATE TABLE IF NOT EXISTS FA_Status_Carta_Correcao (
  ID_Status_Carta_Correcao INTEGER PRIMARY KEY,
  Descr_Status_Carta_Correcao VARCHAR(50) NOT NULL
);

INSERT INTO FA_Status_Carta_Correcao (ID_Status_Carta_Correcao, Descr_Status_Carta_Correcao)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Em Digitação'),
  (2, 'Aprovada'),
  (3, 'Autorizada pela SEFAZ'),
  (4, 'Aguardando Aprovação'),
  (5, 'Reprovada')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Carta_Correcao S WHERE S.ID_Status_Carta_Correcao = V.column1);
