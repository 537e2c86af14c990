-- The management reports read the tables of the other areas; this file adds the columns they
-- read that no area declares. A production receipt's line names the child lot's whole position
-- (company, warehouse and holder besides series and number), so the scheduled-supply customer
-- dashboard can tell a destination whose child lot was already received.
ALTER TABLE PR_Ordem_Producao_Receb_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Almoxarifado_Filho INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Filho INTEGER REFERENCES PG_Terceiro
);
COMMENT ON TABLE PR_Ordem_Producao_Receb_Item IS 'Itens de Recebimentos da Produção';
