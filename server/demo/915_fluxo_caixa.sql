-- Cash flow: the kinds of hand-made entries (1 the supplier's invoice the forecast window asks
-- for). The forecasts and the data-warehouse rows depend on the day the demo is made
-- (Fluxo_Caixa_Demo.cpp).
INSERT INTO FI_Fluxo_Caixa_Tipo_Lancto (ID_Fluxo_Caixa_Tipo_Lancto, Descr_Fluxo_Caixa_Tipo_Lancto)
VALUES (1, 'Nota Fiscal de Fornecedor'), (2, 'Folha de Pagamento'), (3, 'Impostos');
