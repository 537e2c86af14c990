-- Production resources and parameters: a guillotine and a cut-to-length line of the demo
-- company with their limits, thickness ranges, calendar (Christmas Eve with production,
-- Christmas without) and product types; the production parameters with the expedition
-- orders' approver. The demo user may change resources (behaviour 62) and mark them on-line
-- (behaviour 13300).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (62, 'Cadastro de Recursos', 'Incluir, Alterar ou Excluir Recursos de Produção e suas Informações'),
       (13300, 'Produção On-Line', 'Marcar Recursos de Produção com Produção On-Line');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 62, 'S'), (1, 1, 13300, 'S');

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Descricao_Recurso, Cod_Unid_Qtde_Max_Suportada,
                        Qtde_Max_Suportada_Recurso, Velocidade_Med_Corte, Velocidade_Max_Corte, Cod_Unid_Preparacao_Descarga,
                        Tempo_Preparacao_Recurso, Tempo_Descarga_Recurso, Entr_Espessura_Min, Entr_Espessura_Max, Entr_Largura_Min,
                        Entr_Largura_Max, Entr_Compr_Min, Entr_Compr_Max, Entr_Diam_Int_Min, Entr_Diam_Int_Max, Entr_Diam_Ext_Min,
                        Entr_Diam_Ext_Max, Said_Largura_Min, Said_Largura_Max, Said_Compr_Min, Said_Compr_Max, Said_Base_Min,
                        Said_Base_Max, Said_Aba_Min, Said_Aba_Max, Said_Diam_Int_Min, Said_Diam_Int_Max, Said_Diam_Ext_Min,
                        Said_Diam_Ext_Max, Normal_Tol_Larg_Min, Normal_Tol_Larg_Max, Normal_Tol_Compr_Min, Normal_Tol_Compr_Max,
                        Normal_Tol_Base_Min, Normal_Tol_Base_Max, Normal_Tol_Aba_Min, Normal_Tol_Aba_Max, Restrita_Tol_Larg_Min,
                        Restrita_Tol_Larg_Max, Restrita_Tol_Compr_Min, Restrita_Tol_Compr_Max, Restrita_Tol_Base_Min,
                        Restrita_Tol_Base_Max, Restrita_Tol_Aba_Min, Restrita_Tol_Aba_Max, Quantidade_Max_Tiras,
                        Angulo_Max_Guilhotina, Custo_Medio_Tonelada, Qtde_Media_Producao_Diaria, Producao_On_Line, ID_Centro_Custo,
                        Recurso_Disponivel, Observacoes_Gerais, Perc_Maximo_Geracao_SubProduto)
VALUES (13301, 1, 'Guilhotina 1', 'Guilhotina Hidráulica 1', 'TON', 8.000, 12, 20, NULL, 0.50, 0.25, 0.30, 6.35, 100.00,
        1500.00, 100.00, 3000.00, 0, 0, 0, 0, 20.00, 1500.00, 100.00, 3000.00, 0, 0, 0, 0, 0, 0, 0, 0, 0.50, 0.50, 1.00, 1.00,
        0, 0, 0, 0, 0.20, 0.20, 0.50, 0.50, 0, 0, 0, 0, 1, 1.50, 85.00, 25.000, 'N', 201, 'S',
        'Corta chapas até 6,35 mm de espessura.', 1.50),
       (13302, 1, 'Corte Transv. 1', 'Linha de Corte Transversal 1', 'TON', 25.000, 40, 60, NULL, 1.00, 0.50, 0.40, 3.00, 600.00,
        1500.00, 0, 0, 508.00, 610.00, 900.00, 2000.00, 600.00, 1500.00, 500.00, 6000.00, 0, 0, 0, 0, 0, 0, 0, 0, 1.00, 1.00,
        2.00, 2.00, 0, 0, 0, 0, 0.50, 0.50, 1.00, 1.00, 0, 0, 0, 0, 1, 0, 60.00, 90.000, 'N', 201, 'S',
        'Desbobina e corta bobinas em chapas.', 2.00);

INSERT INTO PR_Recurso_Espessura (ID_Recurso, ID_Empresa, Espessura_Inicial, Espessura_Final, Qtde_Max_Rolos, Velocidade_Media_Corte)
VALUES (13301, 1, 0.30, 1.50, 1, 14), (13301, 1, 1.50, 3.00, 1, 12), (13301, 1, 3.00, 6.35, 1, 8),
       (13302, 1, 0.40, 1.50, 1, 45), (13302, 1, 1.50, 3.00, 1, 35);

INSERT INTO PR_Recurso_Calendario (ID_Recurso, Data_Espec_Rec_Calendario, Motivo_DataEspec_Rec_Calend, Producao_Efetiva)
VALUES (13302, '2026-12-24 00:00:00', 'Véspera de Natal: meio turno', 'S'),
       (13302, '2026-12-25 00:00:00', 'Natal', 'N');

INSERT INTO PR_Recurso_Tipo_Produto (ID_Recurso, ID_Tipo_Produto, ID_Empresa)
VALUES (13301, 10, 1), (13301, 20, 1), (13302, 10, 1), (13302, 11, 1);
