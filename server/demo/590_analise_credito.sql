-- Credit analyses at each stage the demo user acts on: a request of his own for Forjaria Alfa
-- not yet finalized (status 1; an earlier analysis of that root was reproved), one of Chapas
-- Amazônia in triage (2) and one of Sul Aços in credit analysis (4). The demo user holds the
-- triage behaviour (the credit analysis and restricted-data ones are granted in
-- 510_credito_anexos.sql) and is the final approver of the analyses.
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 165, 'S');

INSERT INTO FI_Parametro (ID_Empresa, ID_Resp_Aprov_Final_AC, Verificacao_Impressao_Digital) VALUES (1, 1, 'N');

INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao, Data_Inclusao,
                                 Limite_Atual, Limite_Atual_Seguradora, Limite_Atual_Seguradora_Negado, Limite_Atual_Diretoria,
                                 Limite_Atual_Tomado, Limite_Solicitado, ID_Resp_Aprov_Triagem, Data_Aprov_Triagem,
                                 ID_Resp_Aprov_Gerencia, Data_Aprov_Gerencia, Novo_Limite, Novo_Limite_Seguradora,
                                 Novo_Limite_Seguradora_Negado, Novo_Limite_Diretoria, Desbloquear_Cliente_Venda,
                                 Desbloquear_Cliente_Producao, Observacao_Analise_Credito, ID_Resp_Analise_Credito,
                                 Data_Conclusao_Analise_Credito, Tipo_de_Analise_Credito, Obs_Restrita_Analise_Credito,
                                 ID_Resp_Aprov_Final, Data_Aprovacao_Final, Bloqueado_Venda_Atual, Bloqueado_Producao_Atual)
VALUES (5901, '45678912', 7, 2, '2024-01-10 14:20:00', 0, 0, 'N', 0, 0, 60000.00, 1, '2024-01-11 09:05:00', 3,
        '2024-01-11 16:40:00', 30000.00, 0, 'S', 30000.00, 'N', 'N',
        'Protestos recentes em nome da empresa; limite não recomendado.', 1, '2024-01-15 10:30:00', 'Cliente Novo',
        'Garantia pessoal dos sócios.', 1, '2024-01-16 08:45:00', 'N', 'N'),
       (5902, '45678912', 1, 1, '2025-11-03 10:15:00', 0, 0, 'N', 0, 18350.00, 90000.00, NULL, NULL, 3,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Revisão', NULL, NULL, NULL, 'N', 'N'),
       (5903, '32165498', 2, 2, '2025-11-04 15:30:00', 0, 0, 'N', 0, 0, 80000.00, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, 'Cliente Novo', NULL, NULL, NULL, 'N', 'N'),
       (5904, '98765432', 4, 3, '2025-10-28 11:00:00', 25000.00, 20000.00, 'S', 30000.00, 27480.50, 50000.00, 1,
        '2025-10-29 09:10:00', 4, '2025-10-30 17:25:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        'Liberação de Cadastro Inativo', NULL, NULL, NULL, 'S', 'N');
