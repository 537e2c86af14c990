-- Quotation items and the requisition items they serve: the assignments of one quotation item
-- are read and summed on every visit of its assignment window and on every assignment.
CREATE INDEX IF NOT EXISTS IX_CO_Cotacao_Requisicao_Cotacao_Item ON CO_Cotacao_Requisicao (ID_Cotacao, ID_Cotacao_Item);
