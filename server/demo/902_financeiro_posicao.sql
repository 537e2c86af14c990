-- The receivables position of Laminação Beta: its head office (9581, company 1) and its copy in
-- company 2 (9582) share one CNPJ; its branch (9583, company 1, and its copy 9584 in company 2)
-- shares the CNPJ's root. Titles to fall due (until 2030), overdue since 2025 with interest and a
-- fine, liquidated late by finalised write-off, treasury and electronic movements in several
-- fortnights of 2026, a credit notice open and one used up, a cancelled title that never counts;
-- sales orders approved (status 9) and awaiting credit, by weight and by pieces, with pieces
-- released in a dispatched expedition. The demo user changes the collection settings (164).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (164, 'Condições de Cobrança', 'Alterar as condições de cobrança do terceiro na posição financeira do contas à receber');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 164, 'S');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, EMail,
                         DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento,
                         Limite_de_Credito_Seguradora_Negado, EMail_NFE, Limite_de_Credito, Limite_de_Credito_Seguradora,
                         Limite_de_Credito_Diretoria, Bloqueado_Venda, Bloqueado_Producao, Data_Bloqueio_Venda, Observacao_de_Credito,
                         Motivo_Bloqueio_Venda, Titulos_Permanecem_em_Carteira, Percentual_Juros_para_Atraso)
VALUES (9581, 1, 'Laminação Beta', 'Laminação Beta S.A.', '44555666000181', 'J', '635099887110', 'compras@beta.example', '11',
        '45007700', 'Avenida do Aço', 900, 'Distrito Industrial', '09720100', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N',
        'nfe@beta.example', 50000.00, 40000.00, 60000.00, 'N', 'N', '2026-11-30 00:00:00', 'Cliente pontual',
        NULL, 'N', 2.50),
       (9582, 2, 'Laminação Beta', 'Laminação Beta S.A.', '44555666000181', 'J', '635099887110', 'compras@beta.example', '11',
        '45007700', 'Avenida do Aço', 900, 'Distrito Industrial', '09720100', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N',
        'nfe@beta.example', 50000.00, 40000.00, 60000.00, 'N', 'N', '2026-11-30 00:00:00', 'Cliente pontual',
        NULL, 'N', 2.50),
       (9583, 1, 'Beta Sorocaba', 'Laminação Beta S.A. - Filial Sorocaba', '44555666000262', 'J', '669011223114',
        'sorocaba@beta.example', '15', '32101234', 'Rua das Bobinas', 45, 'Éden', '18103000', 55, 35, 3548708, 'N', 1, 'N',
        'N', 'N', 'nfe.sorocaba@beta.example', 10000.00, 0, 0, 'S', 'N', '2026-12-02 00:00:00', 'Filial com atraso',
        'Título vencido em 2025', 'S', 3.00),
       (9584, 2, 'Beta Sorocaba', 'Laminação Beta S.A. - Filial Sorocaba', '44555666000262', 'J', '669011223114',
        'sorocaba@beta.example', '15', '32101234', 'Rua das Bobinas', 45, 'Éden', '18103000', 55, 35, 3548708, 'N', 1, 'N',
        'N', 'N', 'nfe.sorocaba@beta.example', 10000.00, 0, 0, 'S', 'N', '2026-12-02 00:00:00', 'Filial com atraso',
        'Título vencido em 2025', 'S', 3.00);

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90601, 1, 1, 9581, 9581, '00096001', '01', '1', 96001, '2026-06-10 00:00:00', '2030-01-10 00:00:00', 1, 1500.00, 1500.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-06-10 09:00:00', 1, 'A vencer', 'N'),
       (90602, 2, 1, 9582, 9582, '00096002', '01', '1', 96002, '2026-07-01 00:00:00', '2030-02-10 00:00:00', 1, 2500.00, 2500.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-07-01 09:00:00', 1, 'A vencer na filial', 'N'),
       (90603, 1, 1, 9583, 9583, '00096003', '01', '1', 96003, '2025-03-01 00:00:00', '2025-04-01 00:00:00', 1, 800.00, 800.00,
        24.00, 24.00, 16.00, 16.00, 0, '', 1, 2, '2025-03-01 09:00:00', 1, 'Em atraso com juros e multa', 'N'),
       (90604, 1, 1, 9581, 9581, '00096004', '01', '1', 96004, '2026-02-01 00:00:00', '2026-03-02 00:00:00', 3, 1000.00, 0,
        10.00, 0, 20.00, 0, 0, '', 1, 2, '2026-02-01 09:00:00', 1, 'Liquidado com 10 dias de atraso', 'N'),
       (90605, 1, 1, 9581, 9581, '00096004', '02', '1', 96004, '2026-02-01 00:00:00', '2026-03-05 00:00:00', 3, 1000.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-02-01 09:00:00', 1, 'Liquidado com 7 dias de atraso', 'N'),
       (90606, 2, 1, 9582, 9582, '00096006', '01', '1', 96006, '2026-05-02 00:00:00', '2026-06-01 00:00:00', 3, 1200.00, 0,
        12.00, 0, 0, 0, 0, '', 2, 2, '2026-05-02 09:00:00', 1, 'Liquidado com 19 dias de atraso', 'N'),
       (90607, 1, 1, 9583, 9583, '00096007', '01', '1', 96007, '2026-08-03 00:00:00', '2026-09-01 00:00:00', 3, 640.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-08-03 09:00:00', 1, 'Liquidado com 3 dias de atraso', 'N'),
       (90608, 1, 1, 9581, 9581, '00096008', '01', '1', 96008, '2026-10-01 00:00:00', '2026-11-01 00:00:00', 3, 900.00, 0,
        0, 0, 18.00, 0, 0, '', 1, 2, '2026-10-01 09:00:00', 1, 'Liquidado com 20 dias de atraso', 'N'),
       (90609, 1, 4, 9581, NULL, '00096009', '01', '1', 96009, '2026-11-05 00:00:00', '2026-11-05 00:00:00', 1, 300.00, 300.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-11-05 09:00:00', 1, 'Aviso de crédito em aberto', 'N'),
       (90610, 1, 4, 9581, NULL, '00096010', '01', '1', 96010, '2026-09-05 00:00:00', '2026-09-05 00:00:00', 1, 150.00, 0,
        0, 0, 0, 0, 0, '', 1, 3, '2026-09-05 09:00:00', 1, 'Aviso de crédito já utilizado', 'N'),
       (90611, 1, 1, 9581, 9581, '00096011', '01', '1', 96011, '2026-12-05 00:00:00', '2030-03-05 00:00:00', 2, 99999.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-05 09:00:00', 1, 'Cancelado', 'N'),
       (90612, 1, 1, 9581, 9581, '00096012', '01', '1', 96012, '2026-12-01 00:00:00', '2030-03-01 00:00:00', 1, 300.00, 300.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-01 09:00:00', 1, 'Última compra da matriz', 'N'),
       (90613, 2, 1, 9584, 9584, '00096013', '01', '1', 96013, '2026-12-01 00:00:00', '2030-03-01 00:00:00', 1, 700.00, 700.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-12-01 09:00:00', 1, 'Última compra da filial', 'N');

-- The settling movements: each line's debit on the wallet is matched by a credit on it.
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90601, 1, 4, '2026-03-12 10:00:00', 1, 'Baixa Laminação Beta', 2, '2026-03-12 00:00:00', 'N'),
       (90602, 2, 6, '2026-06-20 10:00:00', 1, 'Tesouraria Laminação Beta', 2, '2026-06-20 00:00:00', 'N'),
       (90603, 1, 7, '2026-09-04 10:00:00', 1, 'Retorno bancário Beta Sorocaba', 2, '2026-09-04 00:00:00', 'N'),
       (90604, 1, 4, '2026-11-21 10:00:00', 1, 'Baixa Laminação Beta', 2, '2026-11-21 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90601, 1, 4, 1, 2, 0, 2030.00), (90601, 2, 23, 1, 2, 2030.00, 0), (90602, 1, 4, 2, 2, 0, 1212.00),
       (90602, 2, 23, 2, 2, 1212.00, 0), (90603, 1, 4, 1, 2, 0, 640.00), (90603, 2, 23, 1, 2, 640.00, 0),
       (90604, 1, 4, 1, 2, 0, 918.00), (90604, 2, 23, 1, 2, 918.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90601, 1, 90604, 1000.00, 10.00, 20.00, 0), (90601, 1, 90605, 1000.00, 0, 0, 0), (90602, 1, 90606, 1200.00, 12.00, 0, 0),
       (90603, 1, 90607, 640.00, 0, 0, 0), (90604, 1, 90608, 900.00, 0, 18.00, 0);

-- Orders: 9581 approved, item 1 by weight with 2,000 pending at 5.000,00 and IPI 10 %, item 2 by
-- pieces, 10 pieces at 100,00 and IPI 10 % with 4 dispatched (3 more only ready); 9582 awaiting
-- credit in company 2, 1,500 by weight at 4.000,00 and IPI 5 %, 20 pieces at 50,00.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (9581, 1, 9581, 9581, 1, 1, '2026-12-01 09:00:00', 1, 2, 1, 1, 'OC-B-1', 'Pedido aprovado', 9, 1, 'S', 1),
       (9582, 2, 9584, 9584, 1, 1, '2026-12-10 09:00:00', 1, 2, 1, 1, 'OC-B-2', 'Aguardando o crédito', 3, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV)
VALUES (9581, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 3.000, 'TON', 5000, 15000.00, 1.000, 10, 18, 0, 1, 'N', NULL),
       (9581, 2, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.000, 'TON', 100, 1000.00, 0, 10, 18, 0, 1, 'S', 10),
       (9582, 1, 2, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1.500, 'TON', 4000, 6000.00, 0, 5, 12, 0, 1, 'N', NULL),
       (9582, 2, 2, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 0.800, 'TON', 50, 1000.00, 0, 0, 12, 0, 1, 'S', 20);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (9581, 1, '2027-01-15 00:00:00', 3.000, 1.000, 1), (9581, 2, '2027-01-20 00:00:00', 1.000, 0, 1),
       (9582, 1, '2027-02-15 00:00:00', 1.500, 0, 1), (9582, 2, '2027-02-20 00:00:00', 0.800, 0, 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Pecas_Liberada, Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida)
VALUES (9581, 1, 9581, 2, '2027-01-20 00:00:00', 'A', 95810, 6, 9581, 2, 0.400, 0.410, 4, '2026-12-15 10:00:00', 1, 'S', 13901),
       (9582, 1, 9581, 2, '2027-01-20 00:00:00', 'A', 95811, 6, 9581, 1, 0.300, 0.310, 3, '2026-12-16 10:00:00', 1, 'N', 13901);
