-- Truck loadings: the loading and loading-item statuses. Applied at every start: only the
-- missing numbers are added.
CREATE TABLE IF NOT EXISTS FA_Status_Carregamento (
  ID_Status_Carregamento INTEGER PRIMARY KEY,
  Descr_Status_Carregamento VARCHAR(50) NOT NULL
);

CREATE TABLE IF NOT EXISTS FA_Status_Carregamento_Item (
  ID_Status_Carregamento_Item INTEGER PRIMARY KEY,
  Descr_Status_Carregamento_Item VARCHAR(40) NOT NULL
);

INSERT INTO FA_Status_Carregamento (ID_Status_Carregamento, Descr_Status_Carregamento)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Não Finalizado'),
  (2, 'Finalizado'),
  (3, 'Concluído'),
  (4, 'Faturado'),
  (5, 'Cancelado')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Carregamento S WHERE S.ID_Status_Carregamento = V.column1);

INSERT INTO FA_Status_Carregamento_Item (ID_Status_Carregamento_Item, Descr_Status_Carregamento_Item)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Ativo'),
  (2, 'Cancelado')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Carregamento_Item S WHERE S.ID_Status_Carregamento_Item = V.column1);
