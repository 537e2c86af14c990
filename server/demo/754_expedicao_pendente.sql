-- Pending expeditions and ready materials. Customers Metalúrgica Horizonte ("Met. Horizonte", Belo Horizonte,
-- delivering to the Depósito Contagem of a person, with a delivery sheet) and Ferragens
-- Curitiba (Curitiba, blocked by credit); Zincagem Paulista processes coils for the company.
-- Sales orders 14301 (Horizonte, delivered at Contagem), 14302 (Curitiba), 14303 (Horizonte, not
-- released for expedition) and 14304 (Horizonte, delivered at its own address), all approved.
-- Expedition orders: 14301 ready (delivery party and sheet), 14302 ready of the blocked customer,
-- 14303 ready and its floor sheet already issued, 14304 waiting for the credit release, 14305
-- ready without sales order for the processor, 14306 ready but in the open loading 14301.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (14301, 1, 'Met. Horizonte', 'Metalúrgica Horizonte Ltda', '17234567000125', 'J', '0623456780012', 'Avenida Amazonas', 7200,
        'Gameleira', '30510000', 55, 31, 3106200, 1, 'N', 'N', 'N', '31', '33214500', '31', '33214501', 'N', 'N', 'N', 'nfe@methorizonte.example'),
       (14302, 1, 'Ferragens Curitiba', 'Ferragens Curitiba Ltda', '28345678000125', 'J', '9012345678', 'Rua João Bettega', 3100,
        'Portão', '81070000', 55, 41, 4106902, 1, 'N', 'N', 'S', '41', '32471200', NULL, NULL, 'N', 'N', 'N', 'nfe@ferragenscuritiba.example'),
       (14303, 1, 'Depósito Contagem', 'Roberto Alves Pereira', '52998224725', 'F', 'ISENTO', 'Rua das Indústrias', 455,
        'Cinco', '32010000', 55, 31, 3118601, 1, 'N', 'N', 'N', '31', '33917700', NULL, NULL, 'N', 'N', 'N', 'nfe@depositocontagem.example'),
       (14304, 1, 'Zincagem Paulista', 'Zincagem Paulista Ltda', '39456789000125', 'J', '244556677118', 'Rua dos Galvanizadores', 88,
        'Jardim do Trevo', '13030000', 55, 35, 3509502, 1, 'N', 'N', 'N', '19', '32728800', NULL, NULL, 'N', 'N', 'N', 'nfe@zincagempaulista.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (14301, 1), (14302, 1), (14303, 1), (14304, 3);

INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal, Peso_Maximo_Fardo_FT, ID_Tipo_Descarga,
                                      ID_Horario_Entrega, Permite_Entrada_de_Carreta_FT, Tipo_Certificado_FT, Observacao_FT)
VALUES (1, 14301, 'N', 2500.000, 1, 1, 'S', 'M', 'Agendar a descarga com 24 horas de antecedência');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (14301, 1, 14301, 14303, 1, 1, '2026-12-01 10:00:00', 1, 6501, 1, 1, 'OC-8811', 'Entregar no depósito de Contagem', 9, 8, 7, 0,
        1, 'S', 1),
       (14302, 1, 14302, 14302, 1, 1, '2026-12-02 10:00:00', 1, 6501, 1, 2, 'FC-2201', 'Conforme pedido de compra do cliente', 9, 8, 7, 0, 1, 'S', 1),
       (14303, 1, 14301, 14301, 1, 1, '2026-12-03 10:00:00', 1, 6501, 1, 1, 'OC-8812', 'Aguardando liberação do crédito', 9, 8, 7, 0,
        1, 'N', 1),
       (14304, 1, 14301, 14301, 1, 1, '2026-12-04 10:00:00', 1, 6501, 1, 1, 'OC-8813', 'Conforme pedido de compra do cliente', 9, 8, 7, 0, 1, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Codigo_Material_no_Cliente, Observacao_PV)
VALUES (14301, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 12.000, 'TON', 5200.00, 62400.00, 0, 0, 18, 0, 1, 'N', 'MH-0600',
        'Bobinas com etiqueta do cliente'),
       (14302, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 6.000, 'TON', 5200.00, 31200.00, 0, 0, 12, 0, 1, 'N', NULL, NULL),
       (14303, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 5.000, 'TON', 5200.00, 26000.00, 0, 0, 18, 0, 1, 'N', 'MH-0600', NULL),
       (14304, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 4.000, 'TON', 5200.00, 20800.00, 0, 0, 18, 0, 1, 'N', 'MH-0600', NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (14301, 1, '2027-01-15 00:00:00', 12.000, 0, 1), (14302, 1, '2027-01-18 00:00:00', 6.000, 0, 1),
       (14303, 1, '2027-01-20 00:00:00', 5.000, 0, 1), (14304, 1, '2027-01-22 00:00:00', 4.000, 0, 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote, ID_Origem_Compra,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Operacao_Entrada)
VALUES (1, 'A', 14301, 2702, 'A014301 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, NULL, NULL, 4),
       (1, 'A', 14302, 2702, 'A014302 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, NULL, NULL, 4),
       (1, 'A', 14303, 2702, 'A014303 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, NULL, NULL, 4),
       (1, 'A', 14304, 2702, 'A014304 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, NULL, NULL, 4),
       (1, 'A', 14305, 2702, 'A014305 BOBINA SAE 1008 0,60 ZINCADA', 14304, 14304, 0.6, 1200, 0, '2026-11-12 08:00:00', 1, NULL, NULL,
        4),
       (1, 'A', 14306, 2702, 'A014306 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, NULL, NULL, 4);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14301, 6, 3001, 6.000), (1, 'A', 14302, 6, 3001, 3.000), (1, 'A', 14303, 6, 3001, 2.500),
       (1, 'A', 14304, 6, 3001, 5.000), (1, 'A', 14305, 6, 14304, 4.000), (1, 'A', 14306, 6, 3001, 3.000);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Fardos_Liberada, Qtde_Pecas_Liberada, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, ID_Entrada_Saida,
                          Ordem_de_Expedicao_Emitida, Observacao_Expedicao, ID_Terceiro_Processo)
VALUES (14301, 1, 14301, 1, '2027-01-15 00:00:00', 'A', 14301, 6, 3001, 1, 6.000, 6.080, 1, 1, '2026-12-10 09:00:00', 1,
        '2027-01-14 00:00:00', 2, 'N', 'Caminhão com lona', NULL),
       (14302, 1, 14302, 1, '2027-01-18 00:00:00', 'A', 14302, 6, 3001, 1, 3.000, 3.040, 1, 1, '2026-12-11 09:00:00', 1,
        '2027-01-17 00:00:00', 2, 'N', NULL, NULL),
       (14303, 1, 14304, 1, '2027-01-22 00:00:00', 'A', 14303, 6, 3001, 1, 2.500, 2.530, 1, 1, '2026-12-12 09:00:00', 1,
        '2027-01-21 00:00:00', 2, 'S', NULL, NULL),
       (14304, 1, 14303, 1, '2027-01-20 00:00:00', 'A', 14304, 6, 3001, 4, 5.000, 5.060, 1, 1, '2026-12-13 09:00:00', 1,
        '2027-01-19 00:00:00', 2, 'N', NULL, NULL),
       (14305, 1, NULL, NULL, NULL, 'A', 14305, 6, 14304, 1, 4.000, 4.050, 1, 1, '2026-12-14 09:00:00', 1,
        '2027-01-16 00:00:00', 1, 'N', 'Retorno da zincagem', 14304),
       (14306, 1, 14302, 1, '2027-01-18 00:00:00', 'A', 14306, 6, 3001, 1, 3.000, 3.030, 1, 1, '2026-12-15 09:00:00', 1,
        '2027-01-17 00:00:00', 2, 'N', NULL, NULL);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao, Observacao_Carregamento,
                             ID_Transportadora, ID_Tipo_Caminhao, Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao,
                             Fat_Antecipado_Autorizado)
VALUES (14301, 1, 1, '2026-12-16 08:00:00', 1, 'Carga para Ferragens Curitiba', 1, 3, 0, 'N', 2, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (14301, 1, 1, 14306, 3.000, 'TON', 3.030, 1);
