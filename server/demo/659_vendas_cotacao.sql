-- Quotation cancellation: a third reason of company 1 besides those of the sales registers.
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Sem estoque');
