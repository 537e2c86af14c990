-- Invoice request items with lots and receipts: the demo user's open return to Usina Norte
-- (operation 201 S) of 5 t of coil lot A016401, from the finished-product warehouse, linked
-- to the 25 t received from Usina Norte on receipt 16400 under 101 E, of which Ana's finalised
-- return already gives back 20 t (so no more than the 5 t fit); lot A016402 of the same coil
-- lies at processors (warehouse 2), which the item's lot search refuses; and the demo user's
-- open sale to Aceros del Plata, a customer abroad (Argentina), whose ICMS is added to the
-- invoice value.

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel, Permite_Solicitacao_NF, Exige_Pedido_de_Compra, Criar_Novo_Lote,
                              Recebimento_Inicial, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Fornecedor_Proprietario, Descricao_Completa)
VALUES (16401, 1, '201', 'S', 'Devolução de compra para industrialização', 'S', 'S', 'N', 'N', 'N', '11201', '21101', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1, 'N', 'Devolução de compra para industrialização');

INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado, Codigo_Estado_na_Uniao, Area_de_Livre_Comercio)
VALUES (54, 99, 'Exterior', 'EX', 99, 'N');

INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE, Codigo_Municipio_na_Uniao,
                          Area_de_Livre_Comercio)
VALUES (54, 99, 9999999, 'Exterior', '9999999', 9999999, 'N');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, EMail, DDD_Comercial,
                         Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (16400, 1, 'Aceros del Plata', 'Aceros del Plata S.A.', '16400164000146', 'J', 'compras@acerosdelplata.example', '11',
        '43116400', 'Avenida Costanera', 1640, 'Puerto Madero', '1107', 54, 99, 9999999, 'N', 1, 'N', 'N', 'N', 'nfe@acerosdelplata.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (16400, 1);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 16400, 1, '2026-12-01 09:00:00', 1, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 16401, 2702, 'A016401 BOBINA SAE 1008 0,60 X 1200,00', 3, 3001, 0.6, 1200, 0, 'UN-16401', '2026-12-02 09:00:00', 1),
       (1, 'A', 16402, 2702, 'A016402 BOBINA SAE 1008 0,60 X 1200,00', 3, 3001, 0.6, 1200, 0, 'UN-16402', '2026-12-02 09:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 16401, 3, 3001, 25.000), (1, 'A', 16402, 2, 3001, 10.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (16401, 1, 'A', 16401, '2026-12-02 09:00:00'), (16402, 1, 'A', 16402, '2026-12-02 09:00:00');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento)
VALUES (16400, 1, 3, 3, '1', 88164, '2026-12-01 00:00:00', '2026-12-02 09:00:00', 2);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, Controle_Lote_Serie_Lote,
                                 Controle_Lote_ID_Lote, Quantidade_Recebida, Quantidade_Bruta_Recebida, Preco_Unitario_Recebido)
VALUES (16400, 1, 1, 2702, 3501, 'A', 16401, 25.000, 25.250, 4800.00000);

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, Dados_Adicionais,
                               ID_Responsavel_Frete, ID_Transportadora, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF,
                               Peso_Bruto_SolNF, Peso_Liquido_SolNF, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF,
                               ID_Condicao_Pagamento, NF_Complementar_de_ICMS, NF_Complementar_ICMS_Aliquota,
                               NF_Complementar_ICMS_Reducao, NF_Complementar_ICMS_Base, NF_Complementar_de_IPI,
                               NF_Complementar_IPI_Aliquota, NF_Complementar_IPI_Base, NF_de_Entrada, ID_Destino_Venda,
                               Valor_Frete_SolNF, Valor_Seguro_SolNF, ID_Tipo_Caminhao, Transporte_Custos_Adicionais,
                               Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, NF_Frete_Substituicao_Tributaria)
VALUES (16401, 1, '2026-12-17 10:00:00', 'Devolução de bobina à Usina Norte (NF 88164)', 1, '2026-12-22 00:00:00', 3, 3, 16401,
        'Devolução parcial da NF 88164.', 2, NULL, 1, 'BOBINA', 'VANDRELUX', 5.050, 5.000, 1, 2, NULL, 'N', 0, 0, 0, 'N', 0, 0,
        'N', 1, 0, 0, NULL, 0, 'N', NULL, 'N'),
       (16402, 1, '2026-12-12 15:00:00', 'Devolução de bobina à Usina Norte (NF 88164)', 2, '2026-12-18 00:00:00', 3, 3, 16401,
        'Devolução parcial da NF 88164.', 2, NULL, 1, 'BOBINA', 'VANDRELUX', 20.200, 20.000, 2, 1, NULL, 'N', 0, 0, 0, 'N', 0, 0,
        'N', 1, 0, 0, NULL, 0, 'N', NULL, 'N'),
       (16403, 1, '2026-12-17 11:00:00', 'Exportação de bobina para a Aceros del Plata', 1, '2026-12-23 00:00:00', 16400, 16400, 1,
        NULL, 1, 1, 1, 'BOBINA', 'VANDRELUX', 1.010, 1.000, 1, 2, 2, 'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, 3, 0, 'N', 27.000,
        'N');

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF, Serie_Lote, ID_Lote, ID_Almoxarifado,
                                    ID_Terceiro, ID_Recebimento, ID_Recebimento_Item)
VALUES (16401, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 5.000, 5.050, 4800.00000, 12.00, 0, 5.00, 'A', 16401, 3, 3001,
        16400, 1),
       (16402, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 20.000, 20.200, 4800.00000, 12.00, 0, 5.00, NULL, NULL, NULL,
        NULL, 16400, 1),
       (16403, 1, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 1.000, 1.010, 1000.00000, 18.00, 0, 0, NULL, NULL, NULL, NULL,
        NULL, NULL);
