-- The shop floor's process work: what the operator weighed and counted for each destination's
-- child lot, the tolerances the cutting machine receives with each destination, and the sales
-- item the next process serves. The raw material actually loaded is the process's
-- Producao_Qtde_Inicial_Lote_Pai (700_producao.sql).
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  Producao_Peso_Liquido NUMERIC(18,3),
  Producao_Peso_Bruto NUMERIC(18,3),
  Producao_Qtde_Fardos INTEGER,
  Producao_Qtde_Pecas INTEGER,
  Tolerancia_para_Produto_Final CHAR(1),
  Tolerancia_Espessura_Min NUMERIC(18,2),
  Tolerancia_Espessura_Max NUMERIC(18,2),
  Tolerancia_Largura_Min NUMERIC(18,2),
  Tolerancia_Largura_Max NUMERIC(18,2),
  Tolerancia_Comprimento_Min NUMERIC(18,2),
  Tolerancia_Comprimento_Max NUMERIC(18,2),
  Proximo_Processo_ID_PV INTEGER,
  Proximo_Processo_ID_PV_Item INTEGER
);

-- The customer's name for the sold material, printed for the machine operator.
ALTER TABLE VD_Pedido_Item ADD COLUMNS (
  Descricao_Material_Vendido VARCHAR(80)
);
