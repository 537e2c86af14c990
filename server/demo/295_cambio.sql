-- Exchange operations of the demo company with the steel mill (third party 3): the cost
-- tables, the three statuses, an open exchange with two invoices out and a receipt in, and
-- an open one without entries yet.
INSERT INTO PG_Troca_Tabela_Custo (ID_Troca_Tabela_Custo, Descricao_Troca_Tabela_Custo, Data_Inicial_Tabela_Custo,
                                   Data_Final_Tabela_Custo, ID_Empresa)
VALUES (1, 'Tabela de Custo 2024', '2024-01-01 00:00:00', '2024-12-31 00:00:00', 1),
       (2, 'Tabela de Custo 2025', '2025-01-01 00:00:00', '2025-12-31 00:00:00', 1),
       (3, 'Tabela da Filial 2025', '2025-01-01 00:00:00', '2025-12-31 00:00:00', 2);

INSERT INTO PG_Status_Troca (ID_Status_Troca, Descricao_Status_Troca)
VALUES (1, 'Aberta'), (2, 'Finalizada'), (3, 'Cancelada');

INSERT INTO PG_Troca (ID_Troca, ID_Empresa, Data_Inclusao_Troca, ID_Resp_Inclusao, ID_Terceiro, Descricao_Resu_Troca,
                      Descricao_Troca, Data_Inicio_Troca, ID_Troca_Tabela_Custo, ID_Status_Troca)
VALUES (1, 1, '2025-02-03 09:15:00', 1, 3, 'Troca de bobinas', 'Troca de bobinas a frio por bobinas a quente com a usina',
        '2025-02-03 00:00:00', 2, 1),
       (2, 1, '2025-03-10 14:00:00', 1, 3, 'Troca de chapas', 'Troca de chapas grossas por blanks cortados',
        '2025-03-10 00:00:00', 2, 1);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Data_Emissao_NF_Fat, ID_Troca, ID_Terceiro,
                            ID_Status_Faturamento, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 9101, 1, '2025-02-05 10:00:00', 1, 3, 2, 2, '2025-02-05 10:00:00', 1, 1),
       (1, 9102, 1, '2025-02-12 11:30:00', 1, 3, 3, 2, '2025-02-12 11:30:00', 1, 1);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, ID_Status_Recebimento, ID_Troca)
VALUES (9101, 1, 3, 3, '1', 55120, '2025-02-20 00:00:00', 2, 1);

INSERT INTO PG_Troca_Item (ID_Troca_Item, ID_Troca, Tipo_Lancamento_Troca, Serie_Nota_Fiscal_Troca, Numero_Nota_Fiscal_Troca,
                           Codigo_Unidade, Valor_Lancamento_Troca, Qtde_Lancamento_Troca, Peso_Lancamento_Troca)
VALUES (1, 1, 'S', '1', 9101, 'KG', 48250.00, 10500.000, 10500.000),
       (2, 1, 'S', '1', 9102, 'KG', 22100.00, 4800.000, 4800.000),
       (3, 1, 'E', '1', 55120, 'KG', 61380.00, 14200.000, 14200.000);
