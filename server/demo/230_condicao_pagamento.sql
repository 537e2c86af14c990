-- Payment conditions of the demo company: cash, 30 days, three instalments, a sales condition
-- the finance department hears of, and one whose due dates are typed by hand. The demo user
-- may offer conditions for sales (behaviour 96) but not accept due dates before today (68).
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
                                   Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra,
                                   Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro)
VALUES (1, 1, 'À VISTA', 'Pagamento à vista', 'S', 'N', 'S', 'S', 'N'),
       (2, 1, '30 DIAS', 'Pagamento em 30 dias', 'S', 'N', 'S', 'S', 'N'),
       (3, 1, '30/60/90 DIAS', 'Três parcelas: 30, 60 e 90 dias', 'S', 'N', 'S', 'S', 'N'),
       (4, 1, 'ANTECIPADO 28 DIAS', 'Venda especial em 28 dias, informar o financeiro', 'S', 'N', 'N', 'S', 'S'),
       (5, 1, 'DATAS COMBINADAS', 'Duas parcelas em datas combinadas com o fornecedor', 'S', 'S', 'S', 'N', 'N');

INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa,
                                        Qtde_Dias_Pagamento, Percentual_Pagamento)
VALUES (1, 1, 1, 0, 100.00),
       (2, 1, 1, 30, 100.00),
       (3, 1, 1, 30, 33.33), (3, 2, 1, 60, 33.33), (3, 3, 1, 90, 33.34),
       (4, 1, 1, 28, 100.00),
       (5, 1, 1, 0, 50.00), (5, 2, 1, 0, 50.00);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (68, 'Vencimento anterior a hoje', 'Receber títulos com vencimento anterior à data atual'),
       (96, 'Condição para vendas', 'Disponibilizar condições de pagamento para operações de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 96, 'S');
