-- Credit analyses for the credit-analysis query: one awaiting the credit analysis (status 4)
-- of a root no third party has yet, and two approved ones (status 6) of Metalúrgica Gama's
-- root, one included on 04/12/2026 at 18:00, which a period ending that day lists.
INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao, Data_Inclusao,
                                 Limite_Atual, Limite_Atual_Seguradora, Limite_Atual_Seguradora_Negado, Limite_Atual_Diretoria,
                                 Limite_Atual_Tomado, Limite_Solicitado, ID_Resp_Aprov_Triagem, Data_Aprov_Triagem,
                                 ID_Resp_Aprov_Gerencia, Data_Aprov_Gerencia, Tipo_de_Analise_Credito, ID_Resp_Analise_Credito,
                                 Data_Conclusao_Analise_Credito, ID_Resp_Aprov_Final, Data_Aprovacao_Final, Bloqueado_Venda_Atual,
                                 Bloqueado_Producao_Atual)
VALUES (5905, '12121212', 4, 2, '2025-11-20 09:30:00', 0, 0, 'N', 0, 0, 15000.00, 1, '2025-11-21 08:40:00', 3,
        '2025-11-21 15:00:00', 'Cliente Novo', NULL, NULL, NULL, NULL, 'N', 'N'),
       (5906, '55667788', 6, 3, '2026-12-04 18:00:00', 150000.00, 120000.00, 'N', 200000.00, 48250.00, 180000.00, 1,
        '2026-12-05 09:00:00', 4, '2026-12-05 14:30:00', 'Aumento de Limite', 1, '2026-12-06 10:00:00', 1, '2026-12-07 10:00:00',
        'N', 'N'),
       (5907, '55667788', 6, 3, '2026-11-10 11:00:00', 150000.00, 120000.00, 'N', 200000.00, 31200.50, 150000.00, 1,
        '2026-11-10 16:00:00', 4, '2026-11-11 09:30:00', 'Revisão', 1, '2026-11-12 11:00:00', 1, '2026-11-13 08:15:00', 'N', 'N');
