-- The items of a production receipt as the receipt window lists them: every column of the item
-- with the child lot as displayed (series and number in six digits, a longer number whole),
-- the lot's material and the destination that planned it (none for by-products). The window
-- writes the items through the provider dspVW_PR_Ordem_Producao_Receb_Item, which applies to
-- PR_Ordem_Producao_Receb_Item; the three display columns are not written.
CREATE VIEW VW_PR_Ordem_Producao_Receb_Item AS
Select I.*,
       RTrim(I.Serie_Lote_Filho) + Case When I.ID_Lote_Filho < 1000000 Then Right('00000' + Convert(varchar, I.ID_Lote_Filho), 6)
                                        Else Convert(varchar, I.ID_Lote_Filho) End As Lote_Filho,
       L.Descricao_Lote,
       D.Descricao_Destino
  From PR_Ordem_Producao_Receb_Item I
  Inner Join PR_Ordem_Producao_Receb R On R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb
  Left Outer Join CE_Lote L On L.ID_Empresa = R.ID_Empresa And L.Serie_Lote = I.Serie_Lote_Filho And L.ID_Lote = I.ID_Lote_Filho
  Left Outer Join PR_Ordem_Producao_Proc_Item_Destino D On D.ID_OP_Proc_Item_Destino = I.ID_OP_Proc_Item_Destino;
