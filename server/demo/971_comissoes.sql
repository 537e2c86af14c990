-- The commission statement and summary in company 1: Paulo Andrade (3, paid with the rest-day
-- factor) sells at 2,00 % on 10/06/2026 (invoice 98401, status 3) and at 3,00 % on 28/12/2026
-- (98402, status 2, the factor of January 2027); Sul Representações (2, on the net value) at
-- 2,50 % on 15/06/2026 (98403). Carlos Menezes (1) sold at 1,50 % in March (98404) and has in
-- June only the return of part of it on CFOP 201 (receipt 98401). Bruno Lima (3,
-- bruno.lima) is tied to representatives 1 and 3 and may print the statement.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (29, 'Imprimir Extrato Comissões', 'Imprimir o extrato de comissões por representante');

INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 3, 1), (1, 3, 3);

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, 3, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu IN ('Extrato_de_Comisses_por_Representante', 'Resumo_de_Comissoes');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 3, 29, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, Data_Emissao_PV, Perc_Comissao_Comprador_PV)
VALUES (98401, 1, 3, 3, '2026-06-01 08:00:00', 1), (98402, 1, 3, 2, '2026-06-01 08:00:00', NULL),
       (98403, 1, 3, 1, '2026-03-01 08:00:00', NULL);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Percentual_Comissao_Venda)
VALUES (98401, 1, 1, 1, 'CHAPA SAE 1008 1,50', 2), (98401, 2, 1, 1, 'CHAPA SAE 1008 2,00', 3),
       (98402, 1, 1, 1, 'CHAPA SAE 1008 1,50', 2.5), (98403, 1, 1, 1, 'CHAPA SAE 1008 3,00', 1.5);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
                            ID_Status_Faturamento, Data_Emissao_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, ICMS_Valor_Total_Fat, IPI_Valor_Total_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 98401, 1, 3, 3, 1, 3, '2026-06-10 09:00:00', 1, 1000, 1000, 120, 0, 0, 0, 2, '2026-06-10 08:30:00', 1, 1),
       (1, 98402, 1, 3, 3, 1, 2, '2026-12-28 09:00:00', 2, 2000, 2000, 240, 0, 0, 0, 2, '2026-12-28 08:30:00', 1, 1),
       (1, 98403, 1, 3, 2, 1, 3, '2026-06-15 09:00:00', 1.5, 1500, 1575, 180, 75, 0, 0, 2, '2026-06-15 08:30:00', 1, 1),
       (1, 98404, 1, 3, 1, 1, 3, '2026-03-20 09:00:00', 1, 800, 800, 96, 0, 0, 0, 2, '2026-03-20 08:30:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Valor_Item_Fat)
VALUES (1, 98401, 1, 1, 98401, 1, 1, 'CHAPA SAE 1008 1,50', 1, 0, 1000, 1000, 0, 12, 120),
       (1, 98402, 1, 1, 98401, 2, 1, 'CHAPA SAE 1008 2,00', 2, 0, 1000, 2000, 0, 12, 240),
       (1, 98403, 1, 1, 98402, 1, 1, 'CHAPA SAE 1008 1,50', 1.5, 0, 1000, 1500, 75, 12, 180),
       (1, 98404, 1, 1, 98403, 1, 1, 'CHAPA SAE 1008 3,00', 1, 0, 800, 800, 0, 12, 96);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Status_Recebimento, Data_Emissao_NF_Receb, Data_Entrada_NF_Receb)
VALUES (98401, 1, 3, 2, '2026-06-17 00:00:00', '2026-06-18 10:00:00');

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, ID_Serie_NF_Saida,
                                 ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Quantidade_Recebida, Valor_Mercadoria_Receb_Item,
                                 Valor_Total_Recebido)
VALUES (98401, 1, 1, 1, 16500, 1, 98404, 1, 0.5, 400, 400);
