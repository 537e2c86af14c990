-- The resource that stands for external cutting in the production parameters.
ALTER TABLE PR_Parametro ADD COLUMNS (
  ID_Recurso_Corte_Externo INTEGER
);
